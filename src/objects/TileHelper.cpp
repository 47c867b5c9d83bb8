/*
 * Looks up the eight cells around an object's position and turns its overlaps with solid ones into
 * callbacks on the object. For solid layers the callbacks adjust a desired position, and the node
 * itself moves once, at the end; for the simple test a single callback reports the touch and
 * nothing moves. Map sizes are in cells and positions in the units of the tile size. Rows count
 * down from the top of the map while y grows upwards, so the two must be converted.
 */
#include "objects/TileHelper.h"

#include <cmath>

#include "config/Constants.h"
#include "engine/scene/TileMap.h"
#include "objects/GameObject.h"
#include "util/Utility.h"

namespace {

// Where each cell of the 3 x 3 scan (row by row, top to bottom) goes in the neighbour list; the
// centre (scan index 4) is dropped.
constexpr int neighbourSlot[9] = {TileHelper::tileTopLeft,
                                  TileHelper::tileAbove,
                                  TileHelper::tileTopRight,
                                  TileHelper::tileLeft,
                                  -1,
                                  TileHelper::tileRight,
                                  TileHelper::tileBottomLeft,
                                  TileHelper::tileBelow,
                                  TileHelper::tileBottomRight};

// Fills the slot in place: a tile built aside and copied in would be read back in wide moves
// from narrow stores, which stalls the frame step with thousands of objects.
void fillCell(CollisionTile& tile, const engine::Vec2& cell, const engine::TileMapLayer* layer,
              const engine::Size& mapSize) {
    // Set even for a cell outside the map or without a layer; the tile's other fields then keep
    // their initial values.
    tile.tileCoordinate = cell;
    const bool inside = cell.x >= 0 && cell.x < mapSize.width && cell.y >= 0 && cell.y < mapSize.height;
    if (!inside || layer == nullptr) return;
    // Inside the map, the cell's coordinates are whole numbers (a rounded centre plus one).
    const engine::TileMapLayer::CellTile found =
        layer->getCellTileAt(static_cast<int>(cell.x), static_cast<int>(cell.y));
    tile.gid = static_cast<int32_t>(found.gid);
    tile.rect = found.bounds;
}

// Edge mode: a walker stops at a ledge or the map's side instead of resolving tiles this frame.
bool stopAtEdge(GameObject* object, const TileHelper::Neighbours& tiles, float mapWidth) {
    // A ledge counts only on the side the object is heading to, when the diagonal cell below is
    // empty. With the cell below spanning x 64 to 96, a walker going left stops once its desired x
    // is at most 64 plus the margin, and one going right from 96 minus the margin. The map's sides
    // stop it whatever its heading.
    const engine::Vec2 d = object->getDesiredPosition();
    const float margin = 0.1f * static_cast<float>(Constants::getOffset());
    const engine::Rect& below = tiles[TileHelper::tileBelow].rect;
    const GameObject::HeadingStateEnum heading = object->getHeadingState();
    const bool stopLeft = (tiles[TileHelper::tileBottomLeft].gid == 0 && heading == GameObject::LEFT &&
                           d.x <= below.origin.x + margin) ||
                          d.x <= 0;
    if (stopLeft) {
        object->setObstacle(GameObject::OBSTACLE_LEFT);
        // The caller returns at once on true, so the node has to be moved here.
        object->setPosition(d);
        return true;
    }
    const bool stopRight = (tiles[TileHelper::tileBottomRight].gid == 0 && heading == GameObject::RIGHT &&
                            d.x >= below.origin.x + below.size.width - margin) ||
                           d.x >= mapWidth;
    if (stopRight) {
        object->setObstacle(GameObject::OBSTACLE_RIGHT);
        object->setPosition(d);
        return true;
    }
    return false;
}

void callBack(GameObject* object, const CollisionTile& tile, const engine::Rect& overlap) {
    switch (tile.index) {
        case TileHelper::tileBelow:
            object->belowCollisionCallback(tile, overlap);
            break;
        case TileHelper::tileAbove:
            object->aboveCollisionCallback(tile, overlap);
            break;
        case TileHelper::tileLeft:
            object->leftCollisionCallback(tile, overlap);
            break;
        case TileHelper::tileRight:
            object->rightCollisionCallback(tile, overlap);
            break;
        // The four diagonal cells share one callback, which can tell them apart by tile.index.
        default:
            object->defaultCollisionCallback(tile, overlap);
            break;
    }
}

// Keeps the object inside the map sideways; one that left the bottom is hidden.
void checkBorders(GameObject* object, float mapWidth) {
    const engine::Vec2 d = object->getDesiredPosition();
    // Tested first, so an object below the map gets no sideways correction. One 32 high is hidden
    // once its desired y is -16 or less.
    if (d.y + 0.5f * object->getContentSize().height <= 0) {
        object->setVisible(false);
    } else if (d.x <= 0) {
        // Goes back to the x the node still has from before this step's move, not to the border
        // itself.
        object->setDesiredPosition(engine::Vec2(object->getPositionX(), d.y));
        object->setObstacle(GameObject::OBSTACLE_LEFT);
        object->setOnGround(true);
    } else if (d.x >= mapWidth) {
        object->setDesiredPosition(engine::Vec2(object->getPositionX(), d.y));
        object->setObstacle(GameObject::OBSTACLE_RIGHT);
        object->setOnGround(true);
    }
}

}  // namespace

engine::Vec2 TileHelper::tileCoordinateForPosition(const engine::Vec2& position, const engine::Size& mapSize,
                                                   const engine::Size& tileSize) {
    // With tiles of 32 and a map 10 cells high, the position (70, 40) gives column 2 and row
    // floor(280 / 32) = 8, the second row from the bottom. Flooring matters left of the map: x =
    // -5 gives column -1, where cutting off the fraction would give 0, a cell inside.
    const float column = std::floor(position.x / tileSize.width);
    const float row = std::floor((mapSize.height * tileSize.height - position.y) / tileSize.height);
    return {column, row};
}

TileHelper::Neighbours TileHelper::getSurroundingTilesAtPosition(const engine::Vec2& position,
                                                                 const engine::TileMapLayer* layer,
                                                                 const engine::Size& mapSize,
                                                                 const engine::Size& tileSize) {
    const engine::Vec2 centre = tileCoordinateForPosition(position, mapSize, tileSize);
    Neighbours tiles;
    for (int i = 0; i < 9; ++i) {
        if (neighbourSlot[i] < 0) continue;
        // The scan index splits into a column and a row offset: 7 gives 0 and +1, the cell below,
        // because rows grow downwards.
        const engine::Vec2 cell(centre.x + static_cast<float>(i % 3 - 1),
                                centre.y + static_cast<float>(i / 3 - 1));
        CollisionTile& tile = tiles[static_cast<size_t>(neighbourSlot[i])];
        tile.index = static_cast<uint64_t>(neighbourSlot[i]);
        fillCell(tile, cell, layer, mapSize);
    }
    return tiles;
}

void TileHelper::collisionTile(GameObject* object, const engine::TileMapLayer* layer,
                               const engine::Size& mapSize, const engine::Size& tileSize, bool edgeMode) {
    const Neighbours tiles = getSurroundingTilesAtPosition(object->getPosition(), layer, mapSize, tileSize);
    const float mapWidth = mapSize.width * tileSize.width;
    if (edgeMode && stopAtEdge(object, tiles, mapWidth)) return;
    // Cleared before the callbacks so that ground contact has to be found anew in each step.
    object->setOnGround(false);
    // The callbacks only correct the desired position, so the box at the node stays the same.
    const engine::Rect box = object->getBoundingBox();
    // The list order matters: the floor and ceiling are resolved before walls and corners, and
    // each callback sees the corrections made by those before it.
    for (const CollisionTile& tile : tiles) {
        if (tile.gid >= 1 && box.intersectsRect(tile.rect)) {
            callBack(object, tile, Utility::calculateIntersection(box, tile.rect));
        }
        // Runs after every cell, solid or not, so it also catches a correction that pushed the
        // object past a side.
        checkBorders(object, mapWidth);
    }
    object->setPosition(object->getDesiredPosition());
}

void TileHelper::simpleCollisionTile(GameObject* object, const engine::TileMapLayer* layer,
                                     const engine::Size& mapSize, const engine::Size& tileSize,
                                     float sizeFactor) {
    const Neighbours tiles = getSurroundingTilesAtPosition(object->getPosition(), layer, mapSize, tileSize);
    // A factor of 0.7 on tiles of 32 leaves a square of 22.4 at the cell's origin; the strips of
    // 9.6 at its right and top do not count.
    const engine::Size testSize(tileSize.width * sizeFactor, tileSize.height * sizeFactor);
    const engine::Rect box = object->getBoundingBox();
    for (const CollisionTile& tile : tiles) {
        if (tile.gid >= 1 && box.intersectsRect(engine::Rect(tile.rect.origin, testSize))) {
            object->simpleCollisionCallback();
            // Stops at the first touch, so an object touching several cells is still reported once
            // per call.
            return;
        }
    }
}
