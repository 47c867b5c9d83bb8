#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/ValueMap.h"

namespace engine {

// A TMX map as read from the file, before any node exists. Sizes and coordinates are in the
// map's pixels, y down, exactly as Tiled writes them.

// Gid bits that say how a cell's tile is flipped; the rest is the tile id.
constexpr uint32_t TMX_FLIP_HORIZONTAL = 0x80000000u;
constexpr uint32_t TMX_FLIP_VERTICAL = 0x40000000u;
constexpr uint32_t TMX_FLIP_DIAGONAL = 0x20000000u;
constexpr uint32_t TMX_ROTATE_HEXAGONAL = 0x10000000u;  // Tiled may leave it set on any map
constexpr uint32_t TMX_GID_MASK = 0x0FFFFFFFu;

struct TmxImage {
    std::string path;  // resolved against the file that named it (the .tsx for external tilesets)
    int width = 0;     // 0 when the file does not say
    int height = 0;
    std::optional<uint32_t> transparentColor;  // 0xRRGGBB
};

struct TmxTileset {
    std::string name;
    uint32_t firstGid = 1;
    int tileWidth = 0;
    int tileHeight = 0;
    int margin = 0;
    int spacing = 0;
    int columns = 0;    // 0 until known from the image
    int tileCount = 0;  // 0 until known from the image
    TmxImage image;
    std::map<uint32_t, std::string> tileTypes;  // a tile's type (class) by its local id, when set
};

struct TmxTileLayer {
    std::string name;
    int width = 0;
    int height = 0;
    float opacity = 1;
    bool visible = true;
    Vec2 offset;                 // pixels, y down
    std::vector<uint32_t> gids;  // row by row from the top, flip flags kept
    ValueMap properties;
};

enum class TmxShape { Rectangle, Ellipse, Point, Polygon, Polyline, Text };

struct TmxObject {
    std::string id;
    std::string name;
    std::string type;
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    float rotation = 0;
    std::optional<uint32_t> gid;  // a tile object; flip flags kept
    TmxShape shape = TmxShape::Rectangle;
    std::vector<Vec2> points;  // polygon and polyline, relative to (x, y)
    ValueMap properties;
};

struct TmxObjectGroup {
    std::string name;
    Vec2 offset;
    float opacity = 1;
    bool visible = true;
    ValueMap properties;
    std::vector<TmxObject> objects;
};

struct TmxMap {
    int width = 0;  // cells
    int height = 0;
    int tileWidth = 0;  // pixels
    int tileHeight = 0;
    ValueMap properties;
    std::vector<TmxTileset> tilesets;  // ascending firstGid
    std::vector<TmxTileLayer> layers;  // file order
    std::vector<TmxObjectGroup> objectGroups;
};

}  // namespace engine
