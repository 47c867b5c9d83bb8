#pragma once

#include <array>

#include "engine/base/Geometry.h"
#include "objects/CollisionTile.h"

namespace engine {
class TileMapLayer;
}
class GameObject;

// Contact between one game object and the solid cells of one tile layer. Only the eight cells
// around the object's cell are looked at; cells outside the map count as empty.
class TileHelper {
public:
    // Positions in the neighbour list, in the order the callbacks run: floor before walls.
    static constexpr int tileBelow = 0;
    static constexpr int tileAbove = 1;
    static constexpr int tileLeft = 2;
    static constexpr int tileRight = 3;
    static constexpr int tileTopLeft = 4;
    static constexpr int tileTopRight = 5;
    static constexpr int tileBottomLeft = 6;
    static constexpr int tileBottomRight = 7;
    using Neighbours = std::array<CollisionTile, 8>;

    static engine::Vec2 tileCoordinateForPosition(const engine::Vec2& position, const engine::Size& mapSize,
                                                  const engine::Size& tileSize);
    // The eight cells, in the order of the constants above.
    static Neighbours getSurroundingTilesAtPosition(const engine::Vec2& position, const engine::TileMapLayer* layer,
                                                    const engine::Size& mapSize, const engine::Size& tileSize);
    // Resolves every overlapping solid neighbour through the object's callbacks, keeps the
    // object inside the map horizontally, then moves the node to its desired position. Edge
    // mode stops walkers at ledges instead.
    static void collisionTile(GameObject* object, const engine::TileMapLayer* layer,
                              const engine::Size& mapSize, const engine::Size& tileSize,
                              bool edgeMode = false);
    // Calls the object's simpleCollisionCallback() once when it touches the lower-left
    // `sizeFactor` part of any solid neighbour.
    static void simpleCollisionTile(GameObject* object, const engine::TileMapLayer* layer,
                                    const engine::Size& mapSize, const engine::Size& tileSize,
                                    float sizeFactor);
};
