#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite;
class Texture;

// A property value of a map object or layer; TMX typed properties are kept as their text.
using ValueMap = std::map<std::string, std::string>;

// Reads a property as a number; the default when absent or not a whole number.
float valueAsFloat(const ValueMap& map, const std::string& key, float fallback = 0);
int valueAsInt(const ValueMap& map, const std::string& key, int fallback = 0);
std::string valueAsString(const ValueMap& map, const std::string& key, const std::string& fallback = {});

// One tile layer of a map: a node holding one sprite per non-empty cell. Cell coordinates are
// (column, row) with row 0 at the top of the map, as in the TMX file.
class TileMapLayer : public Node {
public:
    const std::string& getLayerName() const { return _layerName; }
    Size getLayerSize() const { return _layerSize; }  // in cells
    // Global tile id without flip flags; 0 for an empty cell or a cell outside the layer.
    uint32_t getTileGIDAt(const Vec2& cell) const;
    // The tile's sprite (a child of the layer), or null for an empty or outside cell.
    Sprite* getTileAt(const Vec2& cell) const;
    void removeTileAt(const Vec2& cell);
    // Point (in the layer's space, bottom-left origin) of a cell's bottom-left corner.
    Vec2 getPositionAt(const Vec2& cell) const;
    const ValueMap& getProperties() const { return _properties; }

    // Internal: built by TileMap.
    static TileMapLayer* create(const std::string& name, Size layerSize, Size tileSize);
    void setTile(int column, int row, uint32_t gid, Sprite* sprite);
    void setProperties(ValueMap properties) { _properties = std::move(properties); }

private:
    std::string _layerName;
    Size _layerSize;
    Size _tileSize;
    std::vector<uint32_t> _gids;
    std::vector<Sprite*> _sprites;  // children; not owning
    ValueMap _properties;
};

// An object group: objects as property maps. Every object has "x" and "y" in points with the
// origin at the map's bottom-left corner and y upwards (the bottom-left corner of a rectangle,
// the anchor of a tile or point object), plus "name", "type", "width", "height", "id" and its
// custom properties.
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
    // Null, with one log line naming the file and the fault, when the map is malformed.
    static TileMap* create(const std::string& tmxFile);

    Size getMapSize() const { return _mapSize; }    // in cells
    Size getTileSize() const { return _tileSize; }  // in points
    TileMapLayer* getLayer(const std::string& name) const;
    TileMapObjectGroup* getObjectGroup(const std::string& name) const;
    const std::vector<std::unique_ptr<TileMapObjectGroup>>& getObjectGroups() const { return _groups; }
    const ValueMap& getProperties() const { return _properties; }

    // Internal: the reader's last error, for --check and tests ("file: what").
    static const std::string& lastError();

protected:
    bool initWithFile(const std::string& tmxFile);

private:
    Size _mapSize;
    Size _tileSize;
    std::vector<TileMapLayer*> _layers;  // children; not owning
    std::vector<std::unique_ptr<TileMapObjectGroup>> _groups;
    ValueMap _properties;
};

}  // namespace engine
