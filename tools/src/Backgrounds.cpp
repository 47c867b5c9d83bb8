/*
 * Paints wide pictures from recipe lines and puts each one into the art library as a frame.
 * readBackgrounds makes an Image for every "image" line and hands the lines below it to the
 * painting function named by their first word. Each function draws over what the earlier lines
 * left, so a recipe runs from back to front. Painter looks up the numbers and colours of one line
 * by key, and the dithering and the wrapping round the width are shared helpers.
 */
#include "Backgrounds.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "Text.h"

namespace contentgen {
namespace {

// Small fixed-seed generator: the same recipe always paints the same picture.
struct Random {
    uint32_t s;
    // The multiplication spreads neighbouring seeds apart, wrapping at 32 bits. The offset makes
    // seed 0 start at 12345, since the shift steps in next() could never leave a state of 0.
    explicit Random(uint32_t seed) : s(seed * 2654435761u + 12345u) {}
    uint32_t next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
    // Takes the low 24 bits over 2^24, so 0 can come up but 1 can't. Callers rely on this to stay
    // inside their slot or range.
    double unit() { return (next() & 0xffffff) / double(0x1000000); }
    // Both ends are included: range(0, 2) gives 0, 1 or 2. hi must not be below lo.
    int range(int lo, int hi) { return lo + int(next() % uint32_t(hi - lo + 1)); }
};

// 4x4 ordered dither threshold in [0, 1).
double bayer(int x, int y) {
    static const int m[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // The thresholds run from 0 to 15/16. A caller testing k > bayer(x, y) gets no pixel for k =
    // 0, 8 of the 16 cells for k = 0.5 and all of them for k = 1.
    return m[y & 3][x & 3] / 16.0;
}

// The remainder of a negative number is negative in C++, hence the second step: with w = 64, x =
// -1 gives -1, then 63.
int wrapX(int x, int w) { return ((x % w) + w) % w; }

class Painter {
public:
    Painter(const std::string& path, int line, const std::vector<std::string>& words)
        : path_(path), line_(line) {
        // Every word is stored with the word after it, and the last one with an empty string. This
        // is enough for has() and colour(), which need no more than one value.
        for (size_t i = 1; i < words.size(); ++i) args_[words[i]].push_back(i + 1 < words.size() ? words[i + 1] : "");
        words_ = words;
    }
    // Reads the value that stands which places after the first value of the key: for "cycles 3 7",
    // which = 1 gives 7. It searches words_ because args_ keeps just one word after each key. Text
    // that is no number makes stod throw, which readBackgrounds turns into an error with the line
    // number.
    double num(const std::string& key, int which = 0) const {
        for (size_t i = 1; i + 1 + which < words_.size() + 0; ++i)
            if (words_[i] == key) return std::stod(words_[i + 1 + which]);
        failAt(path_, line_, "missing '" + key + "'");
    }
    bool has(const std::string& key) const { return args_.count(key) != 0; }
    Rgba colour(const std::string& key) const {
        std::string n = args_.count(key) ? args_.at(key)[0] : "";
        if (!isPaletteName(n)) failAt(path_, line_, "'" + key + "' needs a palette colour");
        return paletteColour(n);
    }

private:
    std::string path_;
    int line_;
    std::vector<std::string> words_;
    std::map<std::string, std::vector<std::string>> args_;
};

// The Y values have to rise from stop to stop, as the loop over the stops lets a later one
// override an earlier one. Rows above the first stop take its colour, and rows from the last stop
// on take the last colour.
void gradient(Image& img, const std::vector<std::string>& w, const std::string& path, int line) {
    if (w.size() < 3 || (w.size() - 1) % 2 != 0) failAt(path, line, "gradient C1 Y1 C2 Y2 ...");
    std::vector<std::pair<Rgba, int>> stops;
    for (size_t i = 1; i + 1 < w.size(); i += 2) {
        if (!isPaletteName(w[i])) failAt(path, line, "unknown colour '" + w[i] + "'");
        stops.push_back({paletteColour(w[i]), std::stoi(w[i + 1])});
    }
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            Rgba c = stops[0].first;
            for (size_t s = 1; s < stops.size(); ++s) {
                int y0 = stops[s - 1].second, y1 = stops[s].second;
                // With stops at 0 and 16, row 8 has a share of 0.5, and the thresholds 0, 8, 2 and
                // 10 sixteenths give two of every four pixels the second colour. Two stops on the
                // same row never reach the division, because a row is either at y1 or beyond, or
                // not below y0.
                if (y >= y1) c = stops[s].first;
                else if (y > y0) c = (double(y - y0) / (y1 - y0) > bayer(x, y)) ? stops[s].first : stops[s - 1].first;
            }
            img.at(x, y) = c;
        }
}

// Fills every column below its ridge: the colour on top, the shade deeper down with a
// dithered seam, and an outline along the ridge.
void fillBelow(Image& img, const std::vector<double>& ridge, Rgba colour, Rgba shade, Rgba outline, int shadeDepth) {
    for (int x = 0; x < img.width; ++x) {
        int top = int(std::lround(ridge[x]));
        for (int y = std::max(top, 0); y < img.height; ++y) {
            // k is 0 at shadeDepth rows under the ridge and 1 six rows further down. With a depth
            // of 10, rows up to top + 10 are pure colour and rows from top + 16 pure shade.
            double k = double(y - top - shadeDepth) / 6.0;
            img.at(x, y) = k > bayer(x, y) ? shade : colour;
        }
    }
    for (int x = 0; x < img.width; ++x) {
        int top = int(std::lround(ridge[x]));
        // The neighbours are taken round the edge, so the outline also joins up where two copies
        // of the image meet.
        int l = int(std::lround(ridge[wrapX(x - 1, img.width)])), r = int(std::lround(ridge[wrapX(x + 1, img.width)]));
        int hi = std::min({top, l, r});
        // Smaller y is higher. Where a neighbour's ridge is higher, the outline runs down from its
        // height, which closes steep steps: for top 20 and a left neighbour at 16 it covers rows
        // 16 to 20, and row 20 then gets its colour back below.
        for (int y = std::max(hi, 0); y <= top && y < img.height; ++y) img.set(x, y, outline);
        img.set(x, top - 1, outline);
        if (top >= 0 && top < img.height) img.at(x, top) = colour;
    }
}

void hills(Image& img, const Painter& p) {
    Random rnd(uint32_t(p.num("seed")));
    double base = p.num("base"), amp = p.num("amp");
    // The cycles are cut to whole numbers, because only whole waves end at the right edge at the
    // height where they began at the left.
    int n1 = int(p.num("cycles")), n2 = int(p.num("cycles", 1));
    double ph1 = rnd.unit() * 6.283, ph2 = rnd.unit() * 6.283;
    std::vector<double> ridge(img.width);
    for (int x = 0; x < img.width; ++x) {
        double t = 6.283185307 * x / img.width;
        // The two weights add up to 1, so the ridge stays within amp of base: base 60 and amp 10
        // keep it between 50 and 70.
        ridge[x] = base - amp * (0.65 * std::sin(n1 * t + ph1) + 0.35 * std::sin(n2 * t + ph2));
    }
    fillBelow(img, ridge, p.colour("colour"), p.colour("shade"), p.colour("outline"), 10);
}

void peaks(Image& img, const Painter& p) {
    Random rnd(uint32_t(p.num("seed")));
    double base = p.num("base"), amp = p.num("amp");
    int count = int(p.num("count"));
    std::vector<double> ridge(img.width, base);
    std::vector<std::pair<int, double>> tops;
    for (int i = 0; i < count; ++i) {
        // Each peak has its own slot of the width and stands in the middle 60 percent of it. At
        // width 100 with 4 peaks, the second one lands between 30 and 45.
        int cx = int(img.width * (i + 0.2 + 0.6 * rnd.unit()) / count);
        double h = amp * (0.55 + 0.45 * rnd.unit());
        double slope = 0.7 + 0.5 * rnd.unit();
        tops.push_back({cx, h});
        for (int x = 0; x < img.width; ++x) {
            int d = std::abs(x - cx);
            // Takes the shorter way round the edge, so a peak near one side also slopes into the
            // other side.
            d = std::min(d, img.width - d);
            ridge[x] = std::min(ridge[x], base - h + d * slope);
        }
    }
    Rgba colour = p.colour("colour"), shade = p.colour("shade"), cap = p.colour("cap"), outline = p.colour("outline");
    std::vector<double> slopes;
    // Replays the same seed to get the slopes back. The two skipped draws are the position and the
    // height, so any change to the draws in the loop above has to be made here too.
    Random again(uint32_t(p.num("seed")));
    for (int i = 0; i < count; ++i) {
        again.unit();
        again.unit();
        slopes.push_back(0.7 + 0.5 * again.unit());
    }
    // Light from the left: each column belongs to the peak that forms its ridge; the shade
    // side starts under the summit and leans left as it goes down.
    for (int x = 0; x < img.width; ++x) {
        int top = int(std::lround(ridge[x]));
        int owner = 0, dxOwner = 0;
        double lowest = 1e9;
        for (size_t c = 0; c < tops.size(); ++c) {
            int dx = x - tops[c].first;
            // Same wrapping as above but with the sign kept, since the shading needs to know on
            // which side of the summit the column lies.
            if (dx > img.width / 2) dx -= img.width;
            if (dx < -img.width / 2) dx += img.width;
            double surface = base - tops[c].second + std::abs(dx) * slopes[c];
            if (surface < lowest) lowest = surface, owner = int(c), dxOwner = dx;
        }
        double summit = base - tops[owner].second;
        for (int y = std::max(top, 0); y < img.height; ++y) {
            // At summit height the shade begins just right of the middle; 10 rows lower it already
            // begins 3.5 pixels to the left.
            bool right = dxOwner > -(y - summit) * 0.35;
            // The cap is 4 rows thick, 5 in every third column for a ragged edge, and appears only
            // higher than 0.45 of amp above base, so low slopes stay bare.
            bool snow = y < top + 4 + (x % 3 == 0) && (base - y) > amp * 0.45;
            img.at(x, y) = snow ? cap : right ? shade : colour;
        }
    }
    for (int x = 0; x < img.width; ++x) img.set(x, int(std::lround(ridge[x])) - 1, outline);
}

// Pixels are tested at their centres, hence the 0.5. The box is one pixel larger on each side
// because int() cuts fractions off. Only x can wrap.
void ellipse(Image& img, double cx, double cy, double rx, double ry, Rgba c, int wrap) {
    for (int y = int(cy - ry) - 1; y <= int(cy + ry) + 1; ++y)
        for (int x = int(cx - rx) - 1; x <= int(cx + rx) + 1; ++x) {
            double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            if (dx * dx + dy * dy <= 1.0) img.set(wrap ? wrapX(x, img.width) : x, y, c);
        }
}

void clouds(Image& img, const Painter& p) {
    Random rnd(uint32_t(p.num("seed")));
    int count = int(p.num("count"));
    double y0 = p.num("y"), y1 = p.num("y", 1);
    Rgba colour = p.colour("colour"), shade = p.colour("shade"), outline = p.colour("outline");
    // The clouds are collected on a layer of their own, so that outlined() follows the joined
    // shape and not each single puff.
    Image layer(img.width, img.height);
    for (int i = 0; i < count; ++i) {
        double cx = img.width * (i + rnd.unit() * 0.6) / count;
        double cy = y0 + (y1 - y0) * rnd.unit();
        double size = 5 + rnd.unit() * 5;
        int puffs = 3 + rnd.range(0, 2);
        for (int k = 0; k < puffs; ++k) {
            double px = cx + (k - puffs / 2.0) * size * 0.9;
            // The middle puff is 1.3 times larger, which gives the cloud its hump.
            double r = size * (0.8 + 0.5 * rnd.unit()) * (k == puffs / 2 ? 1.3 : 1.0);
            ellipse(layer, px, cy - r * 0.3, r, r * 0.8, colour, 1);
        }
        ellipse(layer, cx, cy + size * 0.3, size * puffs * 0.5, size * 0.5, colour, 1);
        // Underside shade: the lower rows of the cloud.
        for (int y = int(cy); y < int(cy + size); ++y)
            for (int x = int(cx - size * puffs); x < int(cx + size * puffs); ++x) {
                int wx = wrapX(x, img.width);
                // Only pixels that still have the plain colour are shaded, so empty sky stays
                // empty. The share grows downwards: 10 of 16 cells at a tenth of size under cy,
                // all of them from half of size on.
                if (layer.contains(wx, y) && layer.at(wx, y) == colour && y > cy + size * 0.1 && bayer(x, y) < 0.5 + (y - cy) / size)
                    layer.at(wx, y) = shade;
            }
    }
    Image withOutline = outlined(layer, outline);
    // Outlines must wrap too: redo the outline across the seam.
    for (int y = 0; y < img.height; ++y)
        for (int x : {0, img.width - 1}) {
            // The test looks at the layer without outlines; otherwise an outline pixel on one edge
            // would get an outline of its own on the other.
            if (layer.at(x, y).a != 0) continue;
            int o = x == 0 ? img.width - 1 : 0;
            if (layer.at(o, y).a != 0) withOutline.at(x, y) = outline;
        }
    blit(img, withOutline, 0, 0);
}

// Draws on an empty layer first, so the outline goes round the whole tree. Without snow the
// pointer is null.
void tree(Image& img, int x, int base, int h, Rgba colour, Rgba shade, Rgba trunk, Rgba outline, const Rgba* snow) {
    Image t(img.width, img.height);
    for (int y = base - 3; y <= base; ++y)
        for (int dx = 0; dx <= 1; ++dx) t.set(wrapX(x + dx, img.width), y, trunk);
    // A pine: three stacked tiers, each wider than the one above, lit on the left.
    int tierHeight = h / 3 + 2;
    for (int tier = 0; tier < 3; ++tier) {
        // Tiers start h / 3 rows apart but are 2 rows taller than that, so they overlap. For h =
        // 12 they begin 15, 11 and 7 rows above base, and the last ends 2 above it, leaving two
        // rows of trunk in view.
        int top = base - 3 - h + tier * (h / 3);
        for (int y = top; y < top + tierHeight; ++y) {
            int half = (y - top) * (2 + tier) / 3 + 1;
            // One extra column on the right makes each row an even width, centred on the trunk's
            // two columns.
            for (int dx = -half; dx <= half + 1; ++dx) {
                Rgba c = dx <= 0 ? colour : shade;
                if (snow && y - top < 2 && (dx + y) % 3 != 0) c = *snow;
                t.set(wrapX(x + dx, img.width), y, c);
            }
        }
    }
    blit(img, outlined(t, outline), 0, 0);
}

void trees(Image& img, const Painter& p) {
    Random rnd(uint32_t(p.num("seed")));
    int count = int(p.num("count"));
    int base = int(p.num("base"));
    Rgba snow = p.has("snow") ? p.colour("snow") : Rgba{};
    for (int i = 0; i < count; ++i) {
        int x = int(img.width * (i + 0.15 + 0.7 * rnd.unit()) / count);
        int h = 10 + rnd.range(0, 8);
        // Just one random draw stands among the arguments. C++ leaves their order open, so a
        // second one could change the picture from compiler to compiler.
        tree(img, x, base + rnd.range(-2, 2), h, p.colour("colour"), p.colour("shade"), p.colour("trunk"),
             p.colour("outline"), p.has("snow") ? &snow : nullptr);
    }
}

void stars(Image& img, const Painter& p) {
    Random rnd(uint32_t(p.num("seed")));
    int count = int(p.num("count"));
    double y0 = p.num("y"), y1 = p.num("y", 1);
    Rgba c = p.colour("colour");
    for (int i = 0; i < count; ++i) {
        int x = rnd.range(0, img.width - 1), y = int(y0 + (y1 - y0) * rnd.unit());
        img.set(x, y, c);
        // About one star in five becomes a small cross. Its arms wrap sideways but not up or down.
        if (rnd.unit() < 0.2) {
            img.set(wrapX(x + 1, img.width), y, c);
            img.set(wrapX(x - 1, img.width), y, c);
            img.set(x, y + 1, c);
            img.set(x, y - 1, c);
        }
    }
}

}  // namespace

void readBackgrounds(const std::string& path, ArtLibrary& art) {
    auto lines = readSourceLines(path);
    std::string sheet;
    for (size_t i = 0; i < lines.size(); ++i) {
        auto w = splitWords(lines[i].text);
        if (w[0] == "sheet" && w.size() == 2) {
            sheet = w[1];
            continue;
        }
        if (w[0] != "image" || w.size() != 4) failAt(path, lines[i].number, "expected 'image NAME W H'");
        int width = 0, height = 0;
        // Nothing has to be done in the handler: a size that can't be read stays 0 and is rejected
        // by the check below.
        try {
            width = std::stoi(w[2]);
            height = std::stoi(w[3]);
        } catch (const std::exception&) {
        }
        if (width <= 0 || height <= 0) failAt(path, lines[i].number, "the size must be two numbers above 0");
        Image img(width, height);
        size_t start = i;
        for (++i; i < lines.size() && lines[i].text != "end"; ++i) {
            auto pw = splitWords(lines[i].text);
            Painter p(path, lines[i].number, pw);
            try {
                if (pw[0] == "gradient") gradient(img, pw, path, lines[i].number);
                else if (pw[0] == "hills") hills(img, p);
                else if (pw[0] == "peaks") peaks(img, p);
                else if (pw[0] == "clouds") clouds(img, p);
                else if (pw[0] == "trees") trees(img, p);
                else if (pw[0] == "stars") stars(img, p);
                else failAt(path, lines[i].number, "unknown painting '" + pw[0] + "'");
            } catch (const std::invalid_argument&) {
                failAt(path, lines[i].number, "not a number");
            } catch (const std::out_of_range&) {
                failAt(path, lines[i].number, "a number out of range");
            }
        }
        if (i >= lines.size()) failAt(path, lines[start].number, "image without 'end'");
        // The frame is added only once its "end" has been found, under the sheet named last.
        art.add({w[1], sheet, false, std::move(img)});
    }
}

}  // namespace contentgen
