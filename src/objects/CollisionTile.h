#pragma once

#include <cstdint>

#include "engine/base/Geometry.h"

// One cell around an object, as the tile collision hands it to the object's callbacks.
struct CollisionTile {
    uint64_t index = 0;           // position in the neighbour list (TileHelper's constants)
    int32_t gid = 0;              // 0: empty, or outside the map
    engine::Rect rect;            // the tile sprite's box; empty when there is none
    engine::Vec2 tileCoordinate;  // (column, row), row 0 at the top of the map
};
