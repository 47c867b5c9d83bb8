/*
 * Makes the tile set of character icons: finds a frame for each character in the JSON files, reads
 * the icon list, draws the icons on a grid and writes the matching .tsx. The image and the .tsx
 * take the same list, so an icon's place in it is its tile id in both.
 */
#include "Icons.h"

#include <rapidjson/document.h>

#include <filesystem>

#include <set>
#include <sstream>
#include <stdexcept>

#include "Level.h"
#include "Text.h"

namespace contentgen {
namespace {

constexpr int kColumns = 8;
constexpr int kCell = 16;

// Every other pixel of an image larger than a cell, so that it fits and stays pixel art.
Image fitted(const Image& s) {
    if (s.width <= kCell && s.height <= kCell) return s;
    // Rounded up on the longer side: a 16 x 32 image gets step 2 and becomes 8 x 16.
    int step = std::max((s.width + kCell - 1) / kCell, (s.height + kCell - 1) / kCell);
    Image out(s.width / step, s.height / step);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) out.at(x, y) = s.at(x * step, y * step);
    return out;
}

}  // namespace

std::map<std::string, std::string> characterFrames(const std::string& jsonDir) {
    std::map<std::string, std::string> out;
    for (const char* kind : {"player", "enemy", "block", "bullet", "upgrade"}) {
        const std::string file = jsonDir + "/characters/" + kind + ".json";
        if (!std::filesystem::exists(file)) continue;
        rapidjson::Document doc;
        std::string text = readFile(file);
        doc.Parse(text.c_str(), text.size());
        // A file that does not parse leaves doc null and is skipped here.
        if (!doc.IsObject()) continue;
        for (auto& m : doc.GetObject()) {
            auto a = m.value.FindMember("animations");
            if (a == m.value.MemberEnd() || !a->value.IsObject()) continue;
            auto idle = a->value.FindMember("idle_right");
            if (idle == a->value.MemberEnd() || !idle->value.IsArray() || idle->value.Empty()) continue;
            // The first figure of player.json with an idle_right frame is filed as "player"; later
            // ones keep their own names.
            std::string name =
                std::string(kind) == "player" && out.count("player") == 0 ? "player" : m.name.GetString();
            out[name] = idle->value[0].GetString();
        }
    }
    return out;
}

std::vector<std::string> readIconList(const std::string& path) {
    std::vector<std::string> names;
    std::set<std::string> seen;
    for (const auto& line : readSourceLines(path)) {
        // The position is the tile id, so a repeat would give one name two ids.
        if (!seen.insert(line.text).second) failAt(path, line.number, "'" + line.text + "' is listed twice");
        names.push_back(line.text);
    }
    return names;
}

Image iconsImage(const std::vector<std::string>& names, const ArtLibrary& art,
                 const std::map<std::string, std::string>& frames) {
    int rows = (int(names.size()) + kColumns - 1) / kColumns;
    Image img(kColumns * kCell, rows * kCell);
    for (size_t i = 0; i < names.size(); ++i) {
        auto f = frames.find(names[i]);
        // The hint's frame is fixed here and not looked up among the characters.
        std::string frame = names[i] == kHintIcon ? "sign.png" : f == frames.end() ? "" : f->second;
        if (frame.empty() || !art.has(frame))
            throw std::runtime_error("content/levels/characters.txt: '" + names[i] +
                                     "' is no character of json/characters/ with an idle_right frame");
        // Entry 9 with an 8 x 16 image lands in column 1, row 1: x = 16 + 4 = 20 and y = 32 - 16 =
        // 16.
        Image s = fitted(art.frame(frame).image);
        // Standing on the bottom of the cell, centred, as the character stands on its cell.
        blit(img, s, int(i % kColumns) * kCell + (kCell - s.width) / 2,
             int(i / kColumns + 1) * kCell - s.height);
    }
    return img;
}

std::string iconsTileset(const std::vector<std::string>& names) {
    const int t = kSourceTileSize;
    const int rows = (int(names.size()) + kColumns - 1) / kColumns;
    std::ostringstream o;
    // The bottomleft alignment is what readObject in Level.cpp undoes when it subtracts the
    // height.
    o << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<tileset version=\"1.8\" tiledversion=\"1.8.2\" name=\"" << kIconTileset << "\" tilewidth=\"" << t
      << "\" tileheight=\"" << t << "\" tilecount=\"" << rows * kColumns << "\" columns=\"" << kColumns
      << "\" objectalignment=\"bottomleft\">\n"
      << " <image source=\"" << kIconTileset << ".png\" width=\"" << kColumns * t << "\" height=\""
      << rows * t << "\"/>\n";
    // An object that has no type of its own gets this name through the same index in readObject.
    for (size_t i = 0; i < names.size(); ++i)
        o << " <tile id=\"" << i << "\" type=\"" << names[i] << "\"/>\n";
    o << "</tileset>\n";
    return o.str();
}

}  // namespace contentgen
