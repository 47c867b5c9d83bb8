/*
 * Reads a map document in one pass over its elements and returns it only if the whole of it is
 * sound. The header comes first, since layers take their default size from it, then the children
 * in file order, with groups handled by recursion, and last the check of the layers' gids, which
 * needs the complete list of tilesets. One error string is shared by the reader and its helpers,
 * and any text in it means failure. Limits on cells and objects are counted across the whole map.
 */
#include "assets/TmxParser.h"

#include <tinyxml2.h>

#include <algorithm>
#include <climits>

#include "assets/StrictNumber.h"
#include "assets/TmxObjectReader.h"
#include "assets/TmxTileData.h"
#include "assets/TmxTilesetReader.h"
#include "assets/XmlFields.h"
#include "engine/assets/FileUtils.h"

namespace engine {

namespace {

using tinyxml2::XMLElement;

// Compares the characters, as one side is a string_view.
bool named(const XMLElement& element, std::string_view name) { return name == element.Name(); }

// Reads the elements of one map, stopping at the first fault. Each read function leaves its
// fault in `_error` (already prefixed with where it happened) and returns false.
class TmxReader {
public:
    // `error` is kept by reference, so it must outlive the reader, and it must be empty at the
    // start because any text in it counts as a fault.
    TmxReader(std::string directory, std::string& error) : _directory(std::move(directory)), _error(error) {}

    // Good for one call per reader: the map is moved out at the end and the counters are not
    // reset.
    std::optional<TmxMap> read(const XMLElement& root) {
        if (!named(root, "map")) fail("the root element is <" + std::string(root.Name()) + ">, not <map>");
        if (!_error.empty() || !readHeader(root) || !readChildren(root, Vec2::ZERO, 1, true) || !checkGids())
            return std::nullopt;
        return std::move(_map);
    }

private:
    // Keeps the first fault only: later ones are consequences of it.
    bool fail(const std::string& message) {
        // Always returns false, so that callers can report and leave in one statement.
        if (_error.empty()) _error = message;
        return false;
    }
    // Puts the place in front of a fault that is already recorded and tells whether there was
    // none. It has to run once the element's own reading is finished, or later faults would lack
    // the prefix.
    bool within(const std::string& where) {
        if (!_error.empty()) _error = where + ": " + _error;
        return _error.empty();
    }

    bool readHeader(const XMLElement& root) {
        XmlFields fields(root, _error);
        std::string orientation = fields.text("orientation", "orthogonal");
        if (orientation != "orthogonal")
            return fail("orientation '" + orientation + "' is not supported (orthogonal only)");
        if (fields.flag("infinite", false) && fields.ok())
            return fail("infinite maps are not supported: save the map with a fixed size");
        _map.width = fields.required("width", 1, INT_MAX);
        _map.height = fields.required("height", 1, INT_MAX);
        _map.tileWidth = fields.required("tilewidth", 1, TmxLimits::MAX_TILE_SIDE);
        _map.tileHeight = fields.required("tileheight", 1, TmxLimits::MAX_TILE_SIDE);
        // Two ints can overflow when multiplied, but their product always fits in 64 bits.
        if (fields.ok() && uint64_t(_map.width) * uint64_t(_map.height) > TmxLimits::MAX_CELLS)
            return fail("map of " + std::to_string(_map.width) + " x " + std::to_string(_map.height) +
                        " cells exceeds the limit of 4096 x 4096");
        return fields.ok() && readTmxProperties(root, _map.properties, _error);
    }

    // The offset, opacity and visibility are those gathered from the enclosing groups; the map
    // itself starts with zero, 1 and true. Elements with other names are skipped without a fault.
    bool readChildren(const XMLElement& parent, Vec2 offset, float opacity, bool visible) {
        for (const XMLElement* child = parent.FirstChildElement(); child;
             child = child->NextSiblingElement()) {
            bool ok = true;
            if (named(*child, "tileset"))
                ok = readTileset(*child);
            else if (named(*child, "layer"))
                ok = readLayer(*child, offset, opacity, visible);
            else if (named(*child, "objectgroup"))
                ok = readObjectGroup(*child, offset, opacity, visible);
            else if (named(*child, "group"))
                ok = readGroup(*child, offset, opacity, visible);
            if (!ok) return false;
        }
        return true;
    }

    // A layer group passes its offset, opacity and visibility down to the layers inside it.
    bool readGroup(const XMLElement& element, Vec2 offset, float opacity, bool visible) {
        XmlFields fields(element, _error);
        Vec2 own(fields.real("offsetx", 0), fields.real("offsety", 0));
        float ownOpacity = fields.real("opacity", 1);
        bool ownVisible = fields.flag("visible", true);
        // Checked before going down, so this prefix covers the group's own attributes, and a fault
        // in a layer inside is reported under the layer's name alone.
        if (!within("group '" + fields.text("name") + "'")) return false;
        // Offsets add up, opacities multiply and one hidden group hides all within it: a layer at
        // 0.5 in a group at 0.5 is drawn at 0.25.
        return readChildren(element, offset + own, opacity * ownOpacity, visible && ownVisible);
    }

    bool readTileset(const XMLElement& element) {
        TmxTileset tileset;
        if (!readTmxTileset(element, _directory, tileset, _error)) return false;
        // Strictly rising first gids are what lets belongsToTileset() take the first match from
        // the back as the owner.
        if (!_map.tilesets.empty() && tileset.firstGid <= _map.tilesets.back().firstGid)
            return fail("tileset '" + tileset.name + "': firstgid " + std::to_string(tileset.firstGid) +
                        " is not above the previous tileset's");
        _map.tilesets.push_back(std::move(tileset));
        return true;
    }

    bool readLayer(const XMLElement& element, Vec2 offset, float opacity, bool visible) {
        XmlFields fields(element, _error);
        TmxTileLayer layer;
        layer.name = fields.text("name");
        layer.width = fields.integer("width", _map.width, 1, INT_MAX);
        layer.height = fields.integer("height", _map.height, 1, INT_MAX);
        // The layer's own value is held to 0..1 before the groups' opacity is multiplied in.
        layer.opacity = std::clamp(fields.real("opacity", 1), 0.0f, 1.0f) * opacity;
        layer.visible = fields.flag("visible", true) && visible;
        layer.offset = offset + Vec2(fields.real("offsetx", 0), fields.real("offsety", 0));
        // Counted over all layers: compressed data makes many huge layers cheap to write.
        _cells += uint64_t(layer.width) * uint64_t(layer.height);
        // This comes before the data is decoded, so a layer over the limit never gets its cells
        // allocated. One layer of 4096 x 4096 uses up the whole allowance, and any further layer
        // fails.
        if (fields.ok() && _cells > TmxLimits::MAX_CELLS) fail("the layers exceed 4096 x 4096 cells in all");
        if (fields.ok() && _error.empty()) readLayerData(element, layer);
        if (_error.empty()) readTmxProperties(element, layer.properties, _error);
        // The layer joins the map only when its attributes, cells and properties were all read
        // without a fault.
        if (!within("layer '" + layer.name + "'")) return false;
        _map.layers.push_back(std::move(layer));
        return true;
    }

    bool readLayerData(const XMLElement& element, TmxTileLayer& layer) {
        const XMLElement* data = element.FirstChildElement("data");
        if (!data) return fail("has no <data>");
        // readLayer() has already bounded this product by MAX_CELLS.
        size_t cells = size_t(layer.width) * size_t(layer.height);
        XmlFields fields(*data, _error);
        if (!fields.has("encoding")) return readTileElements(*data, cells, layer.gids);
        // GetText() is null for an empty element, so the decoder gets an empty text instead.
        const char* text = data->GetText();
        return decodeTileData(text ? text : "", fields.text("encoding"), fields.text("compression"), cells,
                              layer.gids, _error);
    }

    // The oldest form: one <tile gid="..."/> per cell.
    bool readTileElements(const XMLElement& data, size_t cells, std::vector<uint32_t>& gids) {
        for (const XMLElement* tile = data.FirstChildElement("tile"); tile;
             tile = tile->NextSiblingElement("tile")) {
            // Tested before adding, so the list never grows past the declared size.
            if (gids.size() == cells) return fail("has more <tile> elements than width x height");
            auto gid = parseStrictUInt32(tile->Attribute("gid") ? tile->Attribute("gid") : "0");
            // A missing attribute is read as "0", an empty cell, which always parses. On this path
            // the attribute is therefore present and can be quoted.
            if (!gid)
                return fail("<tile> gid='" + std::string(tile->Attribute("gid")) + "' is not a tile id");
            gids.push_back(*gid);
        }
        if (gids.size() == cells) return true;
        return fail("has " + std::to_string(gids.size()) + " <tile> elements, width x height asks for " +
                    std::to_string(cells));
    }

    bool readObjectGroup(const XMLElement& element, Vec2 offset, float opacity, bool visible) {
        XmlFields fields(element, _error);
        TmxObjectGroup group;
        group.name = fields.text("name");
        group.offset = offset + Vec2(fields.real("offsetx", 0), fields.real("offsety", 0));
        group.opacity = fields.real("opacity", 1) * opacity;
        group.visible = fields.flag("visible", true) && visible;
        if (fields.ok()) readTmxProperties(element, group.properties, _error);
        // The loop ends at the first fault, including one left by the group's own attributes or
        // properties.
        for (const XMLElement* object = element.FirstChildElement("object"); object && _error.empty();
             object = object->NextSiblingElement("object")) {
            // Counted over the map and not per group, so splitting objects among many groups does
            // not get round the limit.
            if (++_objects > TmxLimits::MAX_OBJECTS) {
                fail("the map has more than " + std::to_string(TmxLimits::MAX_OBJECTS) + " objects");
                break;
            }
            // Read in place inside the group. A failed object may stay there half filled, but the
            // fault makes read() give up the whole map.
            readTmxObject(*object, group.objects.emplace_back(), _error);
        }
        if (!within("object group '" + group.name + "'")) return false;
        _map.objectGroups.push_back(std::move(group));
        return true;
    }

    // Every non-empty cell must name a tile of some tileset.
    bool checkGids() {
        for (const auto& layer : _map.layers) {
            for (size_t i = 0; i < layer.gids.size(); ++i) {
                // The flip flags are taken off first: 0x80000005 is tile 5. Zero is an empty cell.
                uint32_t gid = layer.gids[i] & TMX_GID_MASK;
                if (gid == 0 || belongsToTileset(gid)) continue;
                // The index runs row by row, so in a layer 10 cells wide index 23 is cell (3, 2).
                return fail("layer '" + layer.name + "': gid " + std::to_string(gid) + " at cell (" +
                            std::to_string(i % size_t(layer.width)) + ", " +
                            std::to_string(i / size_t(layer.width)) + ") is beyond every tileset");
            }
        }
        return true;
    }

    // Walks back from the highest first gid, so the first tileset that starts at or below the gid
    // is its owner, and no earlier one is tried. With tilesets from 1 (50 tiles) and from 101, gid
    // 60 falls to the first, where its local id 59 is out of range.
    bool belongsToTileset(uint32_t gid) const {
        for (auto it = _map.tilesets.rbegin(); it != _map.tilesets.rend(); ++it) {
            // A tileset whose size is not known yet is checked against its image later.
            if (gid >= it->firstGid)
                return it->tileCount == 0 || gid - it->firstGid < uint32_t(it->tileCount);
        }
        return false;
    }

    std::string _directory;
    // The caller's string, also written by XmlFields and the other readers.
    std::string& _error;
    TmxMap _map;
    uint64_t _cells = 0;  // declared by the layers read so far
    size_t _objects = 0;  // read so far, in all groups
};

}  // namespace

std::optional<TmxMap> parseTmx(std::string_view xml, const std::string& directory, std::string& error) {
    // Text left from an earlier call would otherwise be taken for a fault in this map.
    error.clear();
    tinyxml2::XMLDocument document;
    if (!parseXmlDocument(document, xml, error)) return std::nullopt;
    if (!document.RootElement()) {
        error = "the file has no root element";
        return std::nullopt;
    }
    // The elements belong to `document`, which stays alive until read() has returned.
    return TmxReader(directory, error).read(*document.RootElement());
}

std::optional<TmxMap> parseTmxFile(const std::string& path, std::string& error) {
    std::string why;
    auto text = FileUtils::readText(path, FileUtils::MAX_FILE_BYTES, &why);
    if (!text) {
        error = why;
        return std::nullopt;
    }
    // The map's own directory is passed on as the base for the files it names.
    return parseTmx(*text, FileUtils::directoryOf(path), error);
}

}  // namespace engine
