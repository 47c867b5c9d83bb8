#include "Art.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <stdexcept>

#include "Text.h"

namespace contentgen {
namespace {

bool isPacked(const std::string& name) {
    return name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0;
}

struct FileState {
    std::string path;
    std::string group;
    bool tileset = false;
    CharPalette palette;
};

Rgba lookupChar(const FileState& st, char c, int line) {
    auto it = st.palette.find(c);
    if (it == st.palette.end()) failAt(st.path, line, std::string("character '") + c + "' is not in the palette");
    return it->second;
}

Rgba colourArg(const FileState& st, const std::string& name, int line) {
    if (!isPaletteName(name)) failAt(st.path, line, "unknown colour '" + name + "'");
    return paletteColour(name);
}

}  // namespace

void ArtLibrary::add(ArtFrame f) {
    if (index_.count(f.name)) throw std::runtime_error("frame '" + f.name + "' defined twice");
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
    std::sort(files.begin(), files.end());
    for (const auto& f : files) readFile(f);
}

void ArtLibrary::readFile(const std::string& path) {
    auto lines = readSourceLines(path);
    FileState st{path, "", false, {}};
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto& ln = lines[i];
        auto w = splitWords(ln.text);
        const std::string& cmd = w[0];
        auto block = [&](const char* what) {
            std::vector<SourceLine> body;
            for (++i; i < lines.size() && lines[i].text != "end"; ++i) body.push_back(lines[i]);
            if (i >= lines.size()) failAt(path, ln.number, std::string(what) + " without 'end'");
            return body;
        };
        if (cmd == "sheet" || cmd == "tileset") {
            if (w.size() != 2) failAt(path, ln.number, cmd + " needs one name");
            st.group = w[1];
            st.tileset = cmd == "tileset";
        } else if (cmd == "palette") {
            for (const auto& p : block("palette")) {
                auto pw = splitWords(p.text);
                if (pw.size() != 2 || pw[0].size() != 1) failAt(path, p.number, "expected '<char> <colour>'");
                st.palette[pw[0][0]] = colourArg(st, pw[1], p.number);
            }
        } else if (cmd == "frame") {
            if (w.size() < 2) failAt(path, ln.number, "frame needs a name");
            std::string outline;
            for (size_t k = 2; k < w.size(); ++k) {
                if (startsWith(w[k], "outline=")) outline = w[k].substr(8);
                else failAt(path, ln.number, "unknown frame option '" + w[k] + "'");
            }
            auto rows = block("frame");
            if (rows.empty()) failAt(path, ln.number, "empty frame");
            int width = int(rows[0].text.size());
            Image img(width, int(rows.size()));
            for (size_t y = 0; y < rows.size(); ++y) {
                if (int(rows[y].text.size()) != width)
                    failAt(path, rows[y].number, "row has " + std::to_string(rows[y].text.size()) +
                                                     " pixels, the first row " + std::to_string(width));
                for (int x = 0; x < width; ++x) img.at(x, int(y)) = lookupChar(st, rows[y].text[x], rows[y].number);
            }
            if (!outline.empty()) img = outlined(img, colourArg(st, outline, ln.number));
            add({w[1], st.group, st.tileset, std::move(img)});
        } else if (cmd == "mirror") {
            if (w.size() != 3) failAt(path, ln.number, "mirror FROM TO");
            std::vector<ArtFrame> twins;
            for (const auto& f : frames_) {
                auto pos = f.name.find(w[1]);
                if (pos == std::string::npos || f.group != st.group) continue;
                std::string name = f.name;
                name.replace(pos, w[1].size(), w[2]);
                if (!index_.count(name)) twins.push_back({name, f.group, f.tileset, mirroredX(f.image)});
            }
            for (auto& t : twins) add(std::move(t));
        } else if (cmd == "recolor") {
            if (w.size() < 3) failAt(path, ln.number, "recolor SRC DST c:colour...");
            if (!has(w[1])) failAt(path, ln.number, "unknown frame '" + w[1] + "'");
            Image img = frame(w[1]).image;
            std::vector<std::pair<Rgba, Rgba>> swaps;
            for (size_t k = 3; k < w.size(); ++k) {
                if (w[k].size() < 3 || w[k][1] != ':') failAt(path, ln.number, "expected c:colour, got '" + w[k] + "'");
                swaps.push_back({lookupChar(st, w[k][0], ln.number), colourArg(st, w[k].substr(2), ln.number)});
            }
            for (auto& p : img.pixels)
                for (const auto& [from, to] : swaps)
                    if (p == from) {
                        p = to;
                        break;
                    }
            add({w[2], st.group, st.tileset, std::move(img)});
        } else if (cmd == "compose") {
            if (w.size() < 4 || w.size() > 5) failAt(path, ln.number, "compose DST W H [outline=COLOUR]");
            Image img(std::stoi(w[2]), std::stoi(w[3]));
            for (const auto& p : block("compose")) {
                auto pw = splitWords(p.text);
                if (pw.size() < 4 || pw[0] != "place") failAt(path, p.number, "expected 'place SRC X Y [mirror] [xN]'");
                if (!has(pw[1])) failAt(path, p.number, "unknown frame '" + pw[1] + "'");
                Image src = frame(pw[1]).image;
                for (size_t k = 4; k < pw.size(); ++k) {
                    if (pw[k] == "mirror") src = mirroredX(src);
                    else if (pw[k].size() > 1 && pw[k][0] == 'x') src = scaled(src, std::stoi(pw[k].substr(1)));
                    else failAt(path, p.number, "unknown place option '" + pw[k] + "'");
                }
                blit(img, src, std::stoi(pw[2]), std::stoi(pw[3]));
            }
            if (w.size() == 5) {
                if (!startsWith(w[4], "outline=")) failAt(path, ln.number, "unknown compose option '" + w[4] + "'");
                img = outlined(img, colourArg(st, w[4].substr(8), ln.number));
            }
            add({w[1], st.group, st.tileset, std::move(img)});
        } else {
            failAt(path, ln.number, "unknown command '" + cmd + "'");
        }
    }
}

std::vector<const ArtFrame*> ArtLibrary::group(const std::string& name) const {
    std::vector<const ArtFrame*> out;
    for (const auto& f : frames_)
        if (f.group == name && isPacked(f.name)) out.push_back(&f);
    return out;
}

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
