#pragma once

#include <string>
#include <vector>

#include "assets/TmxMap.h"
#include "engine/assets/Texture.h"
#include "engine/base/RefPtr.h"

namespace engine {

// The textures of a map's tilesets, and where each gid's tile lies in them.
class TileSource {
public:
    // Loads every tileset image through the texture cache (a colour-keyed tileset gets its own
    // copy with that colour transparent). False, with `error`, when an image cannot be loaded.
    // `enlarge` above 1 draws every image that many times its size, pixel for pixel (for a map
    // drawn at a smaller resolution than the one played).
    bool load(const TmxMap& map, std::string& error, int enlarge = 1);

    // The tile's texture and its rectangle in pixels (top-left origin); false when the gid
    // (flip flags masked) names no tile inside its tileset's image.
    bool find(uint32_t gid, Texture*& texture, Rect& rect) const;

private:
    struct Entry {
        const TmxTileset* tileset = nullptr;
        RefPtr<Texture> texture;
        int columns = 0;
        uint32_t tileCount = 0;
    };
    std::vector<Entry> _entries;  // ascending firstGid, as in the map
};

}  // namespace engine
