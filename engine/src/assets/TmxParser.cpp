#include "assets/TmxParser.h"

#include <tinyxml2.h>

#include <climits>

#include "assets/StrictNumber.h"
#include "assets/TmxTileData.h"
#include "assets/XmlFields.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/Texture.h"

namespace engine {

namespace {

using tinyxml2::XMLElement;

bool named(const XMLElement& element, std::string_view name) { return name == element.Name(); }

// Accepts "rrggbb" with or without '#'.
std::optional<uint32_t> parseHexColor(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6) return std::nullopt;
    uint32_t value = 0;
    for (char c : text) {
        int digit = (c >= '0' && c <= '9')   ? c - '0'
                    : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                    : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                             : -1;
        if (digit < 0) return std::nullopt;
        value = value << 4 | static_cast<uint32_t>(digit);
    }
    return value;
}

// Reads the elements of one map, stopping at the first fault. Each read function leaves its
// fault in `_error` (already prefixed with where it happened) and returns false.
class TmxReader {
public:
    TmxReader(std::string directory, std::string& error) : _directory(std::move(directory)), _error(error) {}

    std::optional<TmxMap> read(const XMLElement& root) {
        if (!named(root, "map")) fail("the root element is <" + std::string(root.Name()) + ">, not <map>");
        if (!_error.empty() || !readHeader(root) || !readChildren(root, Vec2::ZERO, 1, true) || !checkGids())
            return std::nullopt;
        return std::move(_map);
    }

private:
    // Keeps the first fault only: later ones are consequences of it.
    bool fail(const std::string& message) {
        if (_error.empty()) _error = message;
        return false;
    }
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
        if (fields.ok() && uint64_t(_map.width) * uint64_t(_map.height) > TmxLimits::MAX_CELLS)
            return fail("map of " + std::to_string(_map.width) + " x " + std::to_string(_map.height) +
                        " cells exceeds the limit of 4096 x 4096");
        _map.properties = readProperties(root);
        return fields.ok();
    }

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
        if (!within("group '" + fields.text("name") + "'")) return false;
        return readChildren(element, offset + own, opacity * ownOpacity, visible && ownVisible);
    }

    bool readTileset(const XMLElement& element) {
        XmlFields fields(element, _error);
        TmxTileset tileset;
        tileset.firstGid = static_cast<uint32_t>(fields.required("firstgid", 1, int(TMX_GID_MASK)));
        std::string source = fields.text("source");
        if (!fields.ok()) return within("tileset");
        bool ok = source.empty() ? readTilesetBody(element, _directory, tileset)
                                 : readExternalTileset(source, tileset);
        if (!ok) return within("tileset '" + (source.empty() ? fields.text("name") : source) + "'");
        if (!_map.tilesets.empty() && tileset.firstGid <= _map.tilesets.back().firstGid)
            return fail("tileset '" + tileset.name + "': firstgid " + std::to_string(tileset.firstGid) +
                        " is not above the previous tileset's");
        _map.tilesets.push_back(std::move(tileset));
        return true;
    }

    bool readExternalTileset(const std::string& source, TmxTileset& tileset) {
        std::string path = _directory + source;
        std::string why;
        auto text = FileUtils::readText(path, FileUtils::MAX_FILE_BYTES, &why);
        if (!text) return fail(path + " " + why);
        tinyxml2::XMLDocument document;
        if (!parseXmlDocument(document, *text, _error)) return false;
        const XMLElement* root = document.RootElement();
        if (!root || !named(*root, "tileset")) return fail("the root element is not <tileset>");
        // The image of an external tileset is relative to the .tsx, not to the map.
        return readTilesetBody(*root, FileUtils::directoryOf(path), tileset);
    }

    bool readTilesetBody(const XMLElement& element, const std::string& directory, TmxTileset& tileset) {
        XmlFields fields(element, _error);
        tileset.name = fields.text("name");
        tileset.tileWidth = fields.required("tilewidth", 1, TmxLimits::MAX_TILE_SIDE);
        tileset.tileHeight = fields.required("tileheight", 1, TmxLimits::MAX_TILE_SIDE);
        tileset.margin = fields.integer("margin", 0, 0, TmxLimits::MAX_TILE_SIDE);
        tileset.spacing = fields.integer("spacing", 0, 0, TmxLimits::MAX_TILE_SIDE);
        tileset.columns = fields.integer("columns", 0, 0, Texture::MAX_SIDE);
        tileset.tileCount = fields.integer("tilecount", 0, 0, INT_MAX);
        if (!fields.ok()) return false;
        const XMLElement* image = element.FirstChildElement("image");
        if (!image) return fail("has no image (tilesets made of separate images are not supported)");
        if (!readImage(*image, directory, tileset.image)) return false;
        completeGrid(tileset);
        return true;
    }

    bool readImage(const XMLElement& element, const std::string& directory, TmxImage& image) {
        XmlFields fields(element, _error);
        std::string source = fields.text("source");
        if (source.empty()) return fail("<image> has no source");
        image.path = directory + source;
        // No larger image can be loaded, and the bound keeps the grid arithmetic in range.
        image.width = fields.integer("width", 0, 0, Texture::MAX_SIDE);
        image.height = fields.integer("height", 0, 0, Texture::MAX_SIDE);
        if (fields.has("trans")) {
            image.transparentColor = parseHexColor(fields.text("trans"));
            if (!image.transparentColor)
                return fail("<image> trans='" + fields.text("trans") + "' is not a colour");
        }
        return fields.ok();
    }

    // Columns and tile count follow from the image size when the file leaves them out.
    static void completeGrid(TmxTileset& tileset) {
        auto fit = [&](int pixels, int tile) {
            return (pixels - 2 * tileset.margin + tileset.spacing) / (tile + tileset.spacing);
        };
        if (tileset.columns == 0 && tileset.image.width > 0)
            tileset.columns = std::max(0, fit(tileset.image.width, tileset.tileWidth));
        if (tileset.tileCount == 0 && tileset.image.height > 0)
            tileset.tileCount = tileset.columns * std::max(0, fit(tileset.image.height, tileset.tileHeight));
    }

    bool readLayer(const XMLElement& element, Vec2 offset, float opacity, bool visible) {
        XmlFields fields(element, _error);
        TmxTileLayer layer;
        layer.name = fields.text("name");
        layer.width = fields.integer("width", _map.width, 1, INT_MAX);
        layer.height = fields.integer("height", _map.height, 1, INT_MAX);
        layer.opacity = std::clamp(fields.real("opacity", 1), 0.0f, 1.0f) * opacity;
        layer.visible = fields.flag("visible", true) && visible;
        layer.offset = offset + Vec2(fields.real("offsetx", 0), fields.real("offsety", 0));
        if (fields.ok() && uint64_t(layer.width) * uint64_t(layer.height) > TmxLimits::MAX_CELLS)
            fail("layer exceeds the limit of 4096 x 4096 cells");
        if (fields.ok() && _error.empty()) readLayerData(element, layer);
        layer.properties = readProperties(element);
        if (!within("layer '" + layer.name + "'")) return false;
        _map.layers.push_back(std::move(layer));
        return true;
    }

    bool readLayerData(const XMLElement& element, TmxTileLayer& layer) {
        const XMLElement* data = element.FirstChildElement("data");
        if (!data) return fail("has no <data>");
        size_t cells = size_t(layer.width) * size_t(layer.height);
        XmlFields fields(*data, _error);
        if (!fields.has("encoding")) return readTileElements(*data, cells, layer.gids);
        const char* text = data->GetText();
        return decodeTileData(text ? text : "", fields.text("encoding"), fields.text("compression"), cells,
                              layer.gids, _error);
    }

    // The oldest form: one <tile gid="..."/> per cell.
    bool readTileElements(const XMLElement& data, size_t cells, std::vector<uint32_t>& gids) {
        for (const XMLElement* tile = data.FirstChildElement("tile"); tile;
             tile = tile->NextSiblingElement("tile")) {
            if (gids.size() == cells) return fail("has more <tile> elements than width x height");
            auto gid = parseStrictUInt32(tile->Attribute("gid") ? tile->Attribute("gid") : "0");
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
        group.properties = readProperties(element);
        for (const XMLElement* object = element.FirstChildElement("object"); object && _error.empty();
             object = object->NextSiblingElement("object"))
            group.objects.push_back(readObject(*object));
        if (!within("object group '" + group.name + "'")) return false;
        _map.objectGroups.push_back(std::move(group));
        return true;
    }

    TmxObject readObject(const XMLElement& element) {
        XmlFields fields(element, _error);
        TmxObject object;
        object.id = fields.text("id");
        object.name = fields.text("name");
        // Tiled 1.9 renamed "type" to "class".
        object.type = fields.has("type") ? fields.text("type") : fields.text("class");
        object.x = fields.real("x", 0);
        object.y = fields.real("y", 0);
        object.width = fields.real("width", 0);
        object.height = fields.real("height", 0);
        object.rotation = fields.real("rotation", 0);
        if (fields.has("gid")) {
            object.gid = parseStrictUInt32(fields.text("gid"));
            if (!object.gid) fail("<object> gid='" + fields.text("gid") + "' is not a tile id");
        }
        readShape(element, object);
        object.properties = readProperties(element);
        within("object " + object.id);
        return object;
    }

    void readShape(const XMLElement& element, TmxObject& object) {
        const XMLElement* polygon = element.FirstChildElement("polygon");
        const XMLElement* polyline = element.FirstChildElement("polyline");
        if (element.FirstChildElement("point"))
            object.shape = TmxShape::Point;
        else if (element.FirstChildElement("ellipse"))
            object.shape = TmxShape::Ellipse;
        else if (element.FirstChildElement("text"))
            object.shape = TmxShape::Text;
        else if (polygon)
            object.shape = TmxShape::Polygon;
        else if (polyline)
            object.shape = TmxShape::Polyline;
        const XMLElement* line = polygon ? polygon : polyline;
        if (!line) return;
        const char* points = line->Attribute("points");
        if (!readPoints(points ? points : "", object.points))
            fail("<" + std::string(line->Name()) + "> points are not pairs of numbers");
    }

    static bool readPoints(std::string_view text, std::vector<Vec2>& points) {
        size_t start = 0;
        while (start < text.size()) {
            size_t end = std::min(text.find(' ', start), text.size());
            std::string_view pair = text.substr(start, end - start);
            size_t comma = pair.find(',');
            auto x = parseStrictFloat(pair.substr(0, comma));
            auto y = comma == pair.npos ? std::nullopt : parseStrictFloat(pair.substr(comma + 1));
            if (!pair.empty() && (!x || !y)) return false;
            if (!pair.empty()) points.emplace_back(*x, *y);
            start = end + 1;
        }
        return !points.empty();
    }

    // Typed properties keep their text; a multi-line string is the element's text.
    static ValueMap readProperties(const XMLElement& owner) {
        ValueMap properties;
        const XMLElement* list = owner.FirstChildElement("properties");
        if (!list) return properties;
        for (const XMLElement* p = list->FirstChildElement("property"); p;
             p = p->NextSiblingElement("property")) {
            const char* name = p->Attribute("name");
            const char* value = p->Attribute("value");
            const char* text = p->GetText();
            if (name) properties[name] = value ? value : (text ? text : "");
        }
        return properties;
    }

    // Every non-empty cell must name a tile of some tileset.
    bool checkGids() {
        for (const auto& layer : _map.layers) {
            for (size_t i = 0; i < layer.gids.size(); ++i) {
                uint32_t gid = layer.gids[i] & TMX_GID_MASK;
                if (gid == 0 || belongsToTileset(gid)) continue;
                return fail("layer '" + layer.name + "': gid " + std::to_string(gid) + " at cell (" +
                            std::to_string(i % size_t(layer.width)) + ", " +
                            std::to_string(i / size_t(layer.width)) + ") is beyond every tileset");
            }
        }
        return true;
    }

    bool belongsToTileset(uint32_t gid) const {
        for (auto it = _map.tilesets.rbegin(); it != _map.tilesets.rend(); ++it) {
            // A tileset whose size is not known yet is checked against its image later.
            if (gid >= it->firstGid)
                return it->tileCount == 0 || gid - it->firstGid < uint32_t(it->tileCount);
        }
        return false;
    }

    std::string _directory;
    std::string& _error;
    TmxMap _map;
};

}  // namespace

std::optional<TmxMap> parseTmx(std::string_view xml, const std::string& directory, std::string& error) {
    error.clear();
    tinyxml2::XMLDocument document;
    if (!parseXmlDocument(document, xml, error)) return std::nullopt;
    if (!document.RootElement()) {
        error = "the file has no root element";
        return std::nullopt;
    }
    return TmxReader(directory, error).read(*document.RootElement());
}

std::optional<TmxMap> parseTmxFile(const std::string& path, std::string& error) {
    std::string why;
    auto text = FileUtils::readText(path, FileUtils::MAX_FILE_BYTES, &why);
    if (!text) {
        error = why;
        return std::nullopt;
    }
    return parseTmx(*text, FileUtils::directoryOf(path), error);
}

}  // namespace engine
