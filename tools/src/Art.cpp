/*
 * Turns text files of drawing commands into named images and keeps them in one library that can be
 * asked by name, sheet or tile set. readFolder passes each .txt file to readFile, which runs a
 * fresh FileReader, so the palette and the current group last for one file while the frames stay
 * in the shared library. The reader walks its lines with a single cursor, i_, which commands with
 * a body also move. Finished images go through ArtLibrary::add, and a frame has to be there before
 * mirror, recolor or compose can draw on it.
 */
#include "Art.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <stdexcept>

#include "Text.h"

namespace contentgen {
namespace {

// The length test asks for at least one character before the extension, so a frame called just
// ".png" counts as a helper.
bool isPacked(const std::string& name) {
    return name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0;
}

// stoi stops at the first character it can't use, so the used count is compared with the length:
// "12px" gives 12 with 2 of 4 characters used and is rejected. Text without digits and values too
// big for an int throw, and end in the same message.
int number(const std::string& text, const std::string& path, int line) {
    try {
        size_t used = 0;
        int v = std::stoi(text, &used);
        if (used == text.size()) return v;
    } catch (const std::exception&) {
    }
    failAt(path, line, "not a whole number: '" + text + "'");
}

// Reads one art file into the library, one command at a time.
class FileReader {
public:
    FileReader(ArtLibrary& art, const std::string& path) : art_(art), path_(path), lines_(readSourceLines(path)) {}

    // A command with a body leaves i_ on its "end" line and the loop's ++i_ steps past it, so only
    // a stray "end" gets here and is reported as unknown.
    void run() {
        for (i_ = 0; i_ < lines_.size(); ++i_) {
            auto w = splitWords(lines_[i_].text);
            const std::string& cmd = w[0];
            if (cmd == "sheet" || cmd == "tileset") group(w);
            else if (cmd == "palette") palette();
            else if (cmd == "frame") frame(w);
            else if (cmd == "mirror") mirror(w);
            else if (cmd == "recolor") recolor(w);
            else if (cmd == "compose") compose(w);
            else fail("unknown command '" + cmd + "'");
        }
    }

private:
    [[noreturn]] void fail(const std::string& what, int line = 0) const {
        failAt(path_, line ? line : lines_[i_].number, what);
    }

    // The lines up to the next "end"; leaves the cursor on it.
    std::vector<SourceLine> block(const char* what) {
        size_t start = i_;
        std::vector<SourceLine> body;
        for (++i_; i_ < lines_.size() && lines_[i_].text != "end"; ++i_) body.push_back(lines_[i_]);
        // The cursor is past the last line here, so fail() can't look up a number; the error
        // points at the line that opened the block.
        if (i_ >= lines_.size()) failAt(path_, lines_[start].number, std::string(what) + " without 'end'");
        return body;
    }

    Rgba charColour(char c, int line) const {
        auto it = palette_.find(c);
        if (it == palette_.end()) fail(std::string("character '") + c + "' is not in the palette", line);
        return it->second;
    }

    Rgba namedColour(const std::string& name, int line = 0) const {
        if (!isPaletteName(name)) fail("unknown colour '" + name + "'", line);
        return paletteColour(name);
    }

    // The reference leads into the library's vector and holds until the next add(), which may move
    // the frames. recolor and compose therefore take a copy.
    const Image& source(const std::string& name, int line = 0) const {
        if (!art_.has(name)) fail("unknown frame '" + name + "'", line);
        return art_.frame(name).image;
    }

    void add(const std::string& name, Image img) { art_.add({name, group_, tileset_, std::move(img)}); }

    void group(const std::vector<std::string>& w) {
        if (w.size() != 2) fail(w[0] + " needs one name");
        group_ = w[1];
        tileset_ = w[0] == "tileset";
    }

    void palette() {
        for (const auto& p : block("palette")) {
            auto pw = splitWords(p.text);
            if (pw.size() != 2 || pw[0].size() != 1) fail("expected '<char> <colour>'", p.number);
            // Entries of several palette blocks in a file add up, and a repeated character takes
            // its newest colour for the frames that follow.
            palette_[pw[0][0]] = namedColour(pw[1], p.number);
        }
    }

    void frame(const std::vector<std::string>& w) {
        if (w.size() < 2) fail("frame needs a name");
        std::string outline;
        for (size_t k = 2; k < w.size(); ++k) {
            if (startsWith(w[k], "outline=")) outline = w[k].substr(8);
            else fail("unknown frame option '" + w[k] + "'");
        }
        int line = lines_[i_].number;
        auto rows = block("frame");
        if (rows.empty()) fail("empty frame", line);
        // The first row sets the width for all rows, counted in bytes with one byte to a pixel.
        int width = int(rows[0].text.size());
        Image img(width, int(rows.size()));
        for (size_t y = 0; y < rows.size(); ++y) {
            if (int(rows[y].text.size()) != width)
                fail("row has " + std::to_string(rows[y].text.size()) + " pixels, the first row " +
                         std::to_string(width),
                     rows[y].number);
            for (int x = 0; x < width; ++x) img.at(x, int(y)) = charColour(rows[y].text[x], rows[y].number);
        }
        if (!outline.empty()) img = outlined(img, namedColour(outline, line));
        add(w[1], std::move(img));
    }

    // Only frames of the current group are mirrored, and only the first FROM in a name is
    // replaced: "mirror right left" makes walk_left_1.png from walk_right_1.png.
    void mirror(const std::vector<std::string>& w) {
        if (w.size() != 3) fail("mirror FROM TO");
        std::vector<std::pair<std::string, Image>> twins;
        for (const auto& f : art_.frames()) {
            auto pos = f.name.find(w[1]);
            if (pos == std::string::npos || f.group != group_) continue;
            std::string name = f.name;
            name.replace(pos, w[1].size(), w[2]);
            // A name that is already taken is skipped, so a twin drawn by hand before this line is
            // kept. The new twins wait in a list because add() grows the vector this loop is
            // walking.
            if (!art_.has(name)) twins.push_back({name, mirroredX(f.image)});
        }
        for (auto& [name, img] : twins) add(name, std::move(img));
    }

    void recolor(const std::vector<std::string>& w) {
        if (w.size() < 3) fail("recolor SRC DST c:colour...");
        Image img = source(w[1]);
        std::vector<std::pair<Rgba, Rgba>> swaps;
        for (size_t k = 3; k < w.size(); ++k) {
            if (w[k].size() < 3 || w[k][1] != ':') fail("expected c:colour, got '" + w[k] + "'");
            swaps.push_back({charColour(w[k][0], lines_[i_].number), namedColour(w[k].substr(2))});
        }
        // Pixels are matched by colour, not by character, so two characters with the same colour
        // change together. The break lets a pixel change once only: with a:red b:blue, where b
        // stands for red, a pixel of a's colour ends up red and not blue.
        for (auto& p : img.pixels)
            for (const auto& [from, to] : swaps)
                if (p == from) {
                    p = to;
                    break;
                }
        add(w[2], std::move(img));
    }

    void compose(const std::vector<std::string>& w) {
        if (w.size() < 4 || w.size() > 5) fail("compose DST W H [outline=COLOUR]");
        int line = lines_[i_].number;
        Image img(number(w[2], path_, line), number(w[3], path_, line));
        for (const auto& p : block("compose")) {
            auto pw = splitWords(p.text);
            if (pw.size() < 4 || pw[0] != "place") fail("expected 'place SRC X Y [mirror] [flip] [xN]'", p.number);
            Image src = source(pw[1], p.number);
            // The options change the copy in the order they are written, before it is placed at X
            // Y.
            for (size_t k = 4; k < pw.size(); ++k) {
                if (pw[k] == "mirror") src = mirroredX(src);
                else if (pw[k] == "flip") src = mirroredY(src);
                else if (pw[k].size() > 1 && pw[k][0] == 'x') src = scaled(src, number(pw[k].substr(1), path_, p.number));
                else fail("unknown place option '" + pw[k] + "'", p.number);
            }
            blit(img, src, number(pw[2], path_, p.number), number(pw[3], path_, p.number));
        }
        if (w.size() == 5) {
            if (!startsWith(w[4], "outline=")) fail("unknown compose option '" + w[4] + "'", line);
            img = outlined(img, namedColour(w[4].substr(8), line));
        }
        add(w[1], std::move(img));
    }

    ArtLibrary& art_;
    std::string path_;
    std::vector<SourceLine> lines_;
    size_t i_ = 0;
    std::string group_;
    bool tileset_ = false;
    CharPalette palette_;
};

}  // namespace

void ArtLibrary::add(ArtFrame f) {
    if (index_.count(f.name)) throw std::runtime_error("frame '" + f.name + "' defined twice");
    // The size before push_back is the position the new frame will get, and the name has to be
    // read before f is moved away.
    index_[f.name] = frames_.size();
    frames_.push_back(std::move(f));
}

const ArtFrame& ArtLibrary::frame(const std::string& name) const {
    auto it = index_.find(name);
    if (it == index_.end()) throw std::runtime_error("no art frame named '" + name + "'");
    return frames_[it->second];
}

void ArtLibrary::readFolder(const std::string& folder) {
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        if (e.path().extension() == ".txt") files.push_back(e.path().string());
    // directory_iterator promises no order. Without the sort, a file that uses frames of another
    // could work on one machine and fail on the next.
    std::sort(files.begin(), files.end());
    for (const auto& f : files) readFile(f);
}

void ArtLibrary::readFile(const std::string& path) { FileReader(*this, path).run(); }

// The pointers lead into frames_, so no frame may be added while they are in use.
std::vector<const ArtFrame*> ArtLibrary::group(const std::string& name) const {
    std::vector<const ArtFrame*> out;
    for (const auto& f : frames_)
        if (f.group == name && isPacked(f.name)) out.push_back(&f);
    return out;
}

// The set drops repeats and sorts the names. Frames defined before any sheet line have an empty
// group and are left out.
std::vector<std::string> ArtLibrary::sheetNames() const {
    std::set<std::string> s;
    for (const auto& f : frames_)
        if (!f.tileset && !f.group.empty() && isPacked(f.name)) s.insert(f.group);
    return {s.begin(), s.end()};
}

std::vector<std::string> ArtLibrary::tilesetNames() const {
    std::set<std::string> s;
    for (const auto& f : frames_)
        if (f.tileset && isPacked(f.name)) s.insert(f.group);
    return {s.begin(), s.end()};
}

}  // namespace contentgen
