#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/base/ValueMap.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite;
class Texture;
class TileSource;
struct TmxMap;
struct TmxTileLayer;

// One tile layer of a map: a node holding one sprite per non-empty cell. Cell coordinates are
// (column, row) with row 0 at the top of the map, as in the TMX file.
class TileMapLayer : public Node {
public:
    const std::string& getLayerName() const { return _layerName; }
    Size getLayerSize() const { return _layerSize; }  // in cells
    // Global tile id without flip flags; 0 for an empty cell or a cell outside the layer.
    uint32_t getTileGIDAt(const Vec2& cell) const;
    // The cell's TMX flip flags (the gid's top four bits, e.g. 0x80000000 horizontal); 0 when
    // the tile is drawn as it is in the tileset.
    uint32_t getTileFlagsAt(const Vec2& cell) const;
    // The tile's sprite (a child of the layer), or null for an empty or outside cell.
    Sprite* getTileAt(const Vec2& cell) const;
    // A cell's gid (without flip flags) and its tile sprite's bounding box in the layer's space,
    // in one look-up: gid 0 and an empty box for an empty or outside cell.
    struct CellTile {
        uint32_t gid = 0;
        Rect bounds;
    };
    CellTile getCellTileAt(const Vec2& cell) const;
    // The same for a whole cell, without rounding the coordinates.
    CellTile getCellTileAt(int column, int row) const;
    void removeTileAt(const Vec2& cell);
    // Point (in the layer's space, bottom-left origin) of a cell's bottom-left corner.
    Vec2 getPositionAt(const Vec2& cell) const;
    const ValueMap& getProperties() const { return _properties; }

    // Removing a tile sprite by any means (removeFromParent too) empties its cell. A tile
    // sprite's tag is its cell index (row * width + column), which finds the cell quickly.
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildren(bool cleanup = true) override;
    // Only the tiles of the cells in view (and a margin for tiles larger than a cell), while
    // the layer holds nothing but its tiles in cell order.
    bool visitChildrenShowingIn(const Rect& view, const std::function<void(Node*)>& visit) override;

    // Internal: built by TileMap. `gid` may carry the TMX flip flags: the layer turns the sprite
    // accordingly and places it on the cell (bottom-left corner on the cell's, anchor (0, 0)
    // for an unturned tile; turned tiles are centred on the cell, which for square tiles keeps
    // the bounding box on the cell).
    static TileMapLayer* create(const std::string& name, Size layerSize, Size tileSize);
    void setTile(int column, int row, uint32_t gid, Sprite* sprite);
    void setProperties(ValueMap properties) { _properties = std::move(properties); }

private:
    // Index of a cell in the row-major arrays; -1 outside the layer.
    long cellIndex(const Vec2& cell) const;
    CellTile cellTileAt(long index) const;
    void clearCell(size_t index);

    std::string _layerName;
    Size _layerSize;
    Size _tileSize;
    std::vector<uint32_t> _gids;    // flip flags kept
    std::vector<Sprite*> _sprites;  // children; not owning
    size_t _tiles = 0;              // sprites in _sprites
    long _lastCell = -1;            // the cell of the last tile added
    bool _inCellOrder = true;       // tiles were added cell after cell, so the children are in cell order
    float _overhang = 0;            // how far any tile reaches beyond its cell, in the layer's space
    ValueMap _properties;
};

// An object group: objects as property maps. Every object has "x" and "y" in points with the
// origin at the map's bottom-left corner and y upwards (the bottom-left corner of a rectangle,
// the anchor of a tile or point object, the origin of a polygon), plus "name", "type" (or
// "class"), "width", "height" (points), "id", "rotation", "gid" for tile objects, "points" for
// polygons and polylines ("x,y x,y", points, y up) and its custom properties.
class TileMapObjectGroup {
public:
    const std::string& getGroupName() const { return _name; }
    const std::vector<ValueMap>& getObjects() const { return _objects; }
    // The first object with that "name"; an empty map when none.
    ValueMap getObject(const std::string& name) const;
    const ValueMap& getProperties() const { return _properties; }

    // Internal: built by TileMap.
    TileMapObjectGroup(std::string name, std::vector<ValueMap> objects, ValueMap properties)
        : _name(std::move(name)), _objects(std::move(objects)), _properties(std::move(properties)) {}

private:
    std::string _name;
    std::vector<ValueMap> _objects;
    ValueMap _properties;
};

// An orthogonal TMX map as a node: its tile layers are children in file order. The content size
// is the map size times the tile size, in points (pixels of the map over the content scale).
class TileMap : public Node {
public:
    // Null, with one log line naming the file and the fault, when the map is malformed: not
    // well-formed XML, infinite or not orthogonal, a number that is not one as a whole, a layer
    // layers over 4096 x 4096 cells in all, data that does not give exactly width x height gids, a gid
    // beyond every tileset, or a tileset image that cannot be loaded. The fault ("file: what")
    // is also given in `error` when there is one.
    static TileMap* create(const std::string& tmxFile, std::string* error = nullptr);
    // The same for a map drawn at a smaller resolution: every size, place and image of it
    // enlarged so that its tiles are `tilePixels` wide, which must be a whole multiple (up to 16)
    // of its own square tiles.
    static TileMap* createWithTilePixels(const std::string& tmxFile, int tilePixels,
                                         std::string* error = nullptr);

    Size getMapSize() const { return _mapSize; }    // in cells
    Size getTileSize() const { return _tileSize; }  // in points
    // The layer of that name while it is a child of the map; null when none or removed.
    TileMapLayer* getLayer(const std::string& name) const;
    TileMapObjectGroup* getObjectGroup(const std::string& name) const;
    const std::vector<std::unique_ptr<TileMapObjectGroup>>& getObjectGroups() const { return _groups; }
    const ValueMap& getProperties() const { return _properties; }
    // The names of its tilesets (an external one's from its .tsx), in the map's order.
    const std::vector<std::string>& getTilesetNames() const { return _tilesetNames; }

protected:
    bool initWithFile(const std::string& tmxFile, std::string& error, int tilePixels);

private:
    bool build(const TmxMap& map, const TileSource& tiles, std::string& error);
    TileMapLayer* buildLayer(const TmxTileLayer& layer, const TileSource& tiles, float scale,
                             std::string& error);

    Size _mapSize;
    Size _tileSize;
    // Held, so that a layer taken out of the map (by removeChild or removeAllChildren) can be
    // told apart from the children and is never handed out again.
    std::vector<RefPtr<TileMapLayer>> _layers;
    std::vector<std::unique_ptr<TileMapObjectGroup>> _groups;
    ValueMap _properties;
    std::vector<std::string> _tilesetNames;
};

}  // namespace engine
