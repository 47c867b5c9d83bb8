/*
 * Draws a level into one image, back to front: sky, tile layers, then objects. characterFrames
 * supplies the map from object name to sprite frame that levelPreview uses to find each object's
 * picture. Names or frames that cannot be found are left out of the picture rather than reported.
 */
#include "Preview.h"

#include <rapidjson/document.h>

#include <filesystem>

#include "Text.h"

namespace contentgen {

std::map<std::string, std::string> characterFrames(const std::string& jsonDir) {
    std::map<std::string, std::string> out;
    for (const char* kind : {"player", "enemy", "block", "bullet", "upgrade"}) {
        const std::string file = jsonDir + "/characters/" + kind + ".json";
        if (!std::filesystem::exists(file)) continue;
        rapidjson::Document doc;
        std::string text = readFile(file);
        doc.Parse(text.c_str(), text.size());
        if (!doc.IsObject()) continue;
        for (auto& m : doc.GetObject()) {
            auto a = m.value.FindMember("animations");
            if (a == m.value.MemberEnd() || !a->value.IsObject()) continue;
            auto idle = a->value.FindMember("idle_right");
            if (idle == a->value.MemberEnd() || !idle->value.IsArray() || idle->value.Empty()) continue;
            // The first player figure with a usable idle animation is stored as "player", the name
            // the start object carries; later figures keep their own names.
            std::string name = std::string(kind) == "player" && out.count("player") == 0 ? "player" : m.name.GetString();
            out[name] = idle->value[0].GetString();
        }
    }
    return out;
}

Image levelPreview(const LevelMap& m, const ArtLibrary& art, const std::map<std::string, std::string>& frames,
                   const std::string& skyFrame) {
    // Pixels per tile in the picture, half of kSourceTileSize, so object positions are halved
    // below.
    const int t = 16;
    Image img(m.width * t, m.height * t);
    if (art.has(skyFrame)) {
        const Image& sky = art.frame(skyFrame).image;
        // The sky repeats sideways but is stretched to the full height: with a sky 100 high and a
        // picture 200 high, row 150 reads sky row 75.
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) img.at(x, y) = sky.at(x % sky.width, std::min(y * sky.height / img.height, sky.height - 1));
    }
    auto tiles = art.group(m.tileset);
    for (const auto* layer : {&m.deco, &m.solid, &m.hazard})
        for (int r = 0; r < m.height; ++r)
            for (int c = 0; c < m.width; ++c) {
                // Gid 0 is an empty cell and gid 1 the first tile, hence the minus one; gids past
                // the tile set are skipped.
                unsigned gid = (*layer)[size_t(r) * m.width + c];
                if (gid > 0 && gid <= tiles.size()) blit(img, tiles[gid - 1]->image, c * t, r * t);
            }
    // Objects stand with their bottom-left corner on the bottom-left corner of their box.
    const double scale = double(t) / kSourceTileSize;
    for (const auto& o : m.gameObjects) {
        auto f = frames.find(o.name);
        if (f == frames.end() || !art.has(f->second)) continue;
        const Image& s = art.frame(f->second).image;
        // A box at y 64 with height 32 ends at 96, which is 48 here; a sprite 20 high is therefore
        // drawn from row 28.
        blit(img, s, int(o.x * scale), int((o.y + o.height) * scale) - s.height);
    }
    return img;
}

}  // namespace contentgen
