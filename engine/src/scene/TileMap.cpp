/*
 * Turns a TMX map file into a node tree with one TileMapLayer child per tile layer, and keeps its
 * object groups as plain data. Control runs from the create functions through initWithFile, which
 * parses the file, enlarges it if asked and loads the tileset images, to build, which fills the
 * node. The parsed map and the TileSource end with initWithFile, so whatever is needed later must
 * be in the map's own members or children by then.
 */
#include "engine/scene/TileMap.h"

#include <cmath>
#include <filesystem>

#include "assets/TmxEnlarge.h"
#include "assets/TmxObjectProperties.h"
#include "assets/TmxParser.h"
#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/platform/Director.h"
#include "engine/scene/Sprite.h"
#include "scene/TileSource.h"

namespace engine {

namespace {

// Tileset images are resolved against the map's own folder, so that folder must not depend on
// the search paths any more.
std::string absolutePath(const std::string& path) {
    std::error_code error;
    auto absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.lexically_normal().string();
}

// Rounds to the nearest step after clamping: 0.5 gives 127.5 and so 128, and 1.7 gives 255.
uint8_t opacityByte(float opacity) { return uint8_t(std::lround(std::clamp(opacity, 0.0f, 1.0f) * 255)); }

}  // namespace

TileMap* TileMap::create(const std::string& tmxFile, std::string* error) {
    return createWithTilePixels(tmxFile, 0, error);
}

// Returns an autoreleased map, or null with the reason logged and, if the caller passed error,
// stored there. On success error is left untouched.
TileMap* TileMap::createWithTilePixels(const std::string& tmxFile, int tilePixels, std::string* error) {
    auto* map = new TileMap();
    std::string fault;
    if (!map->initWithFile(tmxFile, fault, tilePixels)) {
        log("tile map", fault);
        if (error != nullptr) *error = fault;
        map->release();
        return nullptr;
    }
    map->autorelease();
    return map;
}

// 0 keeps the map as drawn.
bool TileMap::initWithFile(const std::string& tmxFile, std::string& error, int tilePixels) {
    std::string found = FileUtils::getInstance().fullPathForFilename(tmxFile);
    if (found.empty()) {
        error = tmxFile + ": not found";
        return false;
    }
    std::string path = absolutePath(found);
    std::string fault;
    auto parsed = parseTmxFile(path, fault);
    int enlarge = 1;
    if (parsed && tilePixels > 0) {
        const int tile = parsed->tileWidth;
        // Tiles must be square and grow by a whole factor of at most 16: tiles of 16 pixels asked
        // to be 64 give 4, while 24 or 8 leave a remainder and are refused.
        if (parsed->tileHeight != tile || tilePixels % tile != 0 || tilePixels / tile > 16) {
            error = path + ": tiles of " + std::to_string(tile) + " x " + std::to_string(parsed->tileHeight) +
                    " pixels do not enlarge to " + std::to_string(tilePixels) + " pixels";
            return false;
        }
        enlarge = tilePixels / tile;
        // The map's measures and its images must grow by the same factor, so enlarge also goes to
        // tiles.load below.
        enlargeTmxMap(*parsed, enlarge);
    }
    TileSource tiles;
    if (!parsed || !tiles.load(*parsed, fault, enlarge) || !build(*parsed, tiles, fault)) {
        error = path + ": " + fault;
        return false;
    }
    return true;
}

bool TileMap::build(const TmxMap& map, const TileSource& tiles, std::string& error) {
    float scale = Director::getInstance().getContentScaleFactor();
    // The negation also catches NaN; scale is a divisor from here on.
    if (!(scale > 0)) scale = 1;
    _mapSize = Size(float(map.width), float(map.height));
    _tileSize = Size(float(map.tileWidth) / scale, float(map.tileHeight) / scale);
    _properties = map.properties;
    for (const TmxTileset& tileset : map.tilesets) _tilesetNames.push_back(tileset.name);
    setContentSize(Size(_mapSize.width * _tileSize.width, _mapSize.height * _tileSize.height));
    for (const TmxTileLayer& layer : map.layers) {
        TileMapLayer* node = buildLayer(layer, tiles, scale, error);
        if (!node) return false;
        addChild(node);
        _layers.push_back(node);
    }
    for (const TmxObjectGroup& group : map.objectGroups) {
        std::vector<ValueMap> objects;
        objects.reserve(group.objects.size());
        for (const TmxObject& object : group.objects)
            objects.push_back(tmxObjectProperties(object, group, map, scale));
        _groups.push_back(
            std::make_unique<TileMapObjectGroup>(group.name, std::move(objects), group.properties));
    }
    return true;
}

TileMapLayer* TileMap::buildLayer(const TmxTileLayer& layer, const TileSource& tiles, float scale,
                                  std::string& error) {
    TileMapLayer* node =
        TileMapLayer::create(layer.name, Size(float(layer.width), float(layer.height)), _tileSize);
    node->setProperties(layer.properties);
    node->setOpacity(opacityByte(layer.opacity));
    node->setVisible(layer.visible);
    // TMX offsets grow downwards.
    node->setPosition(Vec2(layer.offset.x / scale, -layer.offset.y / scale));
    // Cells run row by row from the top left: with a width of 10, index 23 is column 3, row 2.
    for (size_t i = 0; i < layer.gids.size(); ++i) {
        uint32_t gid = layer.gids[i];
        // Masked first, so a cell with flip flags but no tile number counts as empty.
        if ((gid & TMX_GID_MASK) == 0) continue;
        Texture* texture = nullptr;
        Rect rect;
        int column = int(i % size_t(layer.width));
        int row = int(i / size_t(layer.width));
        if (!tiles.find(gid, texture, rect)) {
            error = "layer '" + layer.name + "': gid " + std::to_string(gid & TMX_GID_MASK) + " at cell (" +
                    std::to_string(column) + ", " + std::to_string(row) +
                    ") lies outside its tileset's image";
            // The unfinished layer was autoreleased by create, so it needs no release here.
            return nullptr;
        }
        node->setTile(column, row, gid, Sprite::createWithTexture(texture, rect));
    }
    return node;
}

// _layers keeps a removed layer alive, so the parent is checked to hide layers that have left this
// map. Of layers sharing a name, the first in file order is found.
TileMapLayer* TileMap::getLayer(const std::string& name) const {
    for (const RefPtr<TileMapLayer>& layer : _layers) {
        if (layer->getParent() == this && layer->getLayerName() == name) return layer.get();
    }
    return nullptr;
}

TileMapObjectGroup* TileMap::getObjectGroup(const std::string& name) const {
    for (const auto& group : _groups) {
        if (group->getGroupName() == name) return group.get();
    }
    return nullptr;
}

// Returns a copy of the first match, or an empty map when no object has the name.
ValueMap TileMapObjectGroup::getObject(const std::string& name) const {
    for (const ValueMap& object : _objects) {
        if (valueAsString(object, "name") == name) return object;
    }
    return {};
}

}  // namespace engine
