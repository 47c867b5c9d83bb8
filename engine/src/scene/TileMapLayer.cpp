/*
 * Keeps a grid of tiles in two parallel arrays, gids and sprites, both indexed row by row from the
 * top left, while the sprites are also children of the layer. setTile fills a cell, and the
 * removal methods empty it before the base class drops the child, so arrays and children stay in
 * step. Along the way setTile tracks the tile count, the cell order and how far tiles reach past
 * their cells, which lets visitChildrenShowingIn walk only the cells near the view.
 */
#include <algorithm>
#include <cmath>

#include "assets/TmxMap.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TileMap.h"

namespace engine {

namespace {

// Tiled applies the diagonal flip (swap x and y) first, then horizontal, then vertical; for a
// square tile that is one of these rotations (clockwise) with at most one mirror.
void orientTile(Sprite& sprite, uint32_t gid) {
    bool horizontal = gid & TMX_FLIP_HORIZONTAL;
    bool vertical = gid & TMX_FLIP_VERTICAL;
    if (!(gid & TMX_FLIP_DIAGONAL)) {
        sprite.setFlippedX(horizontal);
        sprite.setFlippedY(vertical);
        return;
    }
    if (horizontal && vertical) {
        sprite.setRotation(90);
        sprite.setFlippedX(true);
    } else if (horizontal) {
        sprite.setRotation(90);
    } else if (vertical) {
        sprite.setRotation(270);
    } else {
        // The mirror acts before the turn: the flip takes the top left corner to the bottom left
        // and the quarter turn brings it back, which is the plain swap of x and y.
        sprite.setRotation(90);
        sprite.setFlippedY(true);
    }
}

// With any of these set, setTile anchors the sprite at its centre, so that a turn keeps it in
// place.
constexpr uint32_t TURN_FLAGS = TMX_FLIP_HORIZONTAL | TMX_FLIP_VERTICAL | TMX_FLIP_DIAGONAL;

}  // namespace

TileMapLayer* TileMapLayer::create(const std::string& name, Size layerSize, Size tileSize) {
    auto* layer = new TileMapLayer();
    layer->_layerName = name;
    layer->_layerSize = layerSize;
    layer->_tileSize = tileSize;
    size_t cells = size_t(layerSize.width) * size_t(layerSize.height);
    layer->_gids.assign(cells, 0);
    layer->_sprites.assign(cells, nullptr);
    layer->setName(name);
    layer->setContentSize(Size(layerSize.width * tileSize.width, layerSize.height * tileSize.height));
    layer->autorelease();
    return layer;
}

// Fractions round down, so (2.7, 1.2) in a layer 10 wide is index 12. Cells outside give -1, which
// callers must test before indexing.
long TileMapLayer::cellIndex(const Vec2& cell) const {
    // Negated comparisons also turn NaN away.
    if (!(cell.x >= 0 && cell.x < _layerSize.width && cell.y >= 0 && cell.y < _layerSize.height)) return -1;
    return long(std::floor(cell.y)) * long(_layerSize.width) + long(std::floor(cell.x));
}

uint32_t TileMapLayer::getTileGIDAt(const Vec2& cell) const {
    long index = cellIndex(cell);
    return index < 0 ? 0 : _gids[size_t(index)] & TMX_GID_MASK;
}

uint32_t TileMapLayer::getTileFlagsAt(const Vec2& cell) const {
    long index = cellIndex(cell);
    return index < 0 ? 0 : _gids[size_t(index)] & ~TMX_GID_MASK;
}

Sprite* TileMapLayer::getTileAt(const Vec2& cell) const {
    long index = cellIndex(cell);
    return index < 0 ? nullptr : _sprites[size_t(index)];
}

TileMapLayer::CellTile TileMapLayer::getCellTileAt(const Vec2& cell) const {
    return cellTileAt(cellIndex(cell));
}

TileMapLayer::CellTile TileMapLayer::getCellTileAt(int column, int row) const {
    const bool inside =
        column >= 0 && row >= 0 && float(column) < _layerSize.width && float(row) < _layerSize.height;
    return cellTileAt(inside ? long(row) * long(_layerSize.width) + column : -1);
}

// Bounds are the sprite's current box, so they follow a tile that was moved; they keep their
// default when the cell has a gid but no sprite.
TileMapLayer::CellTile TileMapLayer::cellTileAt(long index) const {
    CellTile tile;
    if (index < 0) return tile;
    tile.gid = _gids[size_t(index)] & TMX_GID_MASK;
    if (tile.gid == 0) return tile;
    if (const Sprite* sprite = _sprites[size_t(index)]) tile.bounds = sprite->getBoundingBox();
    return tile;
}

// The cell's bottom left corner. Rows count down while y goes up: with 10 rows of height 32, row 0
// lies at 288 and row 9 at 0. The cell is not range checked.
Vec2 TileMapLayer::getPositionAt(const Vec2& cell) const {
    return {std::floor(cell.x) * _tileSize.width,
            (_layerSize.height - 1 - std::floor(cell.y)) * _tileSize.height};
}

void TileMapLayer::setTile(int column, int row, uint32_t gid, Sprite* sprite) {
    Vec2 cell{float(column), float(row)};
    long index = cellIndex(cell);
    if (index < 0) return;
    // Must come before the new gid is stored, because removeChild clears the whole cell, gid
    // included.
    if (_sprites[size_t(index)]) removeChild(_sprites[size_t(index)]);
    _gids[size_t(index)] = (gid & TMX_GID_MASK) ? gid : 0;
    // A gid without a sprite stays recorded with nothing drawn; an empty gid leaves the cell
    // cleared.
    if (!sprite || !_gids[size_t(index)]) return;
    orientTile(*sprite, gid);
    Vec2 corner = getPositionAt(cell);
    if (gid & TURN_FLAGS) {
        sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
        const Size& size = sprite->getContentSize();
        sprite->setPosition(corner + Vec2(size.width / 2, size.height / 2));
    } else {
        sprite->setAnchorPoint(Vec2::ZERO);
        sprite->setPosition(corner);
    }
    // The tag finds the cell again when the sprite is removed.
    sprite->setTag(int(index));
    addChild(sprite);
    _sprites[size_t(index)] = sprite;
    ++_tiles;
    // True only while tiles arrive in rising cell order, so that child order equals cell order.
    // Filling cells 5, 9 and then 7 ends it, and only removeAllChildren restores it.
    _inCellOrder = _inCellOrder && index > _lastCell;
    _lastCell = index;
    const Rect box = sprite->getBoundingBox();
    // The furthest any tile reaches past its cell on any side: a tile 48 high in a 32 high cell
    // gives at least 16. It never shrinks here.
    _overhang = std::max({_overhang, corner.x - box.getMinX(), box.getMaxX() - corner.x - _tileSize.width,
                          corner.y - box.getMinY(), box.getMaxY() - corner.y - _tileSize.height});
}

// Returns false without visiting anything when the cells cannot stand in for the child list,
// either because the order differs or because the child count shows that not all children are
// tiles.
bool TileMapLayer::visitChildrenShowingIn(const Rect& view, const std::function<void(Node*)>& visit) {
    if (!_inCellOrder || getChildren().size() != _tiles || _tileSize.width <= 0 || _tileSize.height <= 0)
        return false;
    // A cell more all round: the game may nudge a tile a little off its cell.
    const float marginX = _overhang + _tileSize.width, marginY = _overhang + _tileSize.height;
    const auto clamp = [](float value, float count) {
        return static_cast<long>(std::clamp(value, 0.0f, std::max(count - 1, 0.0f)));
    };
    const float columns = _layerSize.width, rows = _layerSize.height;
    // With 32 wide tiles and no overhang, a view from x 100 to 300 gives columns 2 to 10, one more
    // on each side than the 3 to 9 it touches.
    const long first = clamp(std::floor((view.getMinX() - marginX) / _tileSize.width), columns);
    const long last = clamp(std::floor((view.getMaxX() + marginX) / _tileSize.width), columns);
    // Rows count from the top, y up.
    const long top = clamp(rows - 1 - std::floor((view.getMaxY() + marginY) / _tileSize.height), rows);
    const long bottom = clamp(rows - 1 - std::floor((view.getMinY() - marginY) / _tileSize.height), rows);
    const long width = static_cast<long>(columns);
    for (long row = top; row <= bottom; ++row)
        for (long column = first; column <= last; ++column)
            if (Sprite* tile = _sprites[size_t(row * width + column)]) visit(tile);
    return true;
}

void TileMapLayer::removeTileAt(const Vec2& cell) {
    long index = cellIndex(cell);
    if (index < 0) return;
    if (Sprite* sprite = _sprites[size_t(index)]) removeChild(sprite);
    // Needed for a cell that has a gid but no sprite, which removeChild never sees.
    _gids[size_t(index)] = 0;
}

void TileMapLayer::clearCell(size_t index) {
    if (_sprites[index]) --_tiles;
    _sprites[index] = nullptr;
    _gids[index] = 0;
}

// The tag leads straight to the cell but is believed only if that cell holds this child, since a
// tag can be changed; otherwise all cells are searched. Null is excluded there because it would
// match an empty cell.
void TileMapLayer::removeChild(Node* child, bool cleanup) {
    int tag = child ? child->getTag() : Node::INVALID_TAG;
    if (tag >= 0 && size_t(tag) < _sprites.size() && _sprites[size_t(tag)] == child) {
        clearCell(size_t(tag));
    } else if (auto found = std::find(_sprites.begin(), _sprites.end(), child);
               child && found != _sprites.end()) {
        clearCell(size_t(found - _sprites.begin()));
    }
    Node::removeChild(child, cleanup);
}

// Also resets the order tracking, so the layer can be refilled from any cell. The overhang stays,
// which at worst makes the view walk visit more cells.
void TileMapLayer::removeAllChildren(bool cleanup) {
    std::fill(_sprites.begin(), _sprites.end(), nullptr);
    std::fill(_gids.begin(), _gids.end(), 0);
    _tiles = 0;
    _lastCell = -1;
    _inCellOrder = true;
    Node::removeAllChildren(cleanup);
}

}  // namespace engine
