/*
 * Fills a TmxTileset from a map's tileset element, whether its content is embedded or kept in a
 * separate .tsx file. readTmxTileset reads the first gid, then calls readBody directly or goes
 * through a path check and readExternal, which parses the other file and passes its root to the
 * same readBody. The directory argument follows the file being read, so an image path is joined to
 * the right folder. All steps share one error string, and the tileset's name or source is put in
 * front of it at the end.
 */
#include "assets/TmxTilesetReader.h"

#include <tinyxml2.h>

#include <climits>

#include "assets/TmxParser.h"
#include "assets/XmlFields.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/Texture.h"

namespace engine {

namespace {

using tinyxml2::XMLElement;

// Tiled writes paths relative to the file that names them, or absolute ones it cannot relate.
std::string resolved(const std::string& directory, const std::string& source) {
    // No separator is inserted, so directory must be empty or end in a slash: "maps/" and "a.png"
    // give "maps/a.png".
    return !source.empty() && source[0] == '/' ? source : directory + source;
}

// Returns false so that callers can fail in one statement. An earlier message is kept, since
// XmlFields may have stored a more exact one in the same string.
bool fail(std::string& error, const std::string& message) {
    if (error.empty()) error = message;
    return false;
}

// A map or tileset from the resources names only files inside them: a path that climbs out
// could reach any file on the machine.
bool staysInside(const std::string& directory, const std::string& source, std::string& error) {
    const FileUtils& files = FileUtils::getInstance();
    // An empty directory stands for the current one and is looked up as ".".
    const std::string root = files.searchRootOf(directory.empty() ? "." : directory);
    if (root.empty() || files.searchRootOf(directory + source) == root) return true;
    return fail(error, "'" + source + "' leads outside the resources folder " + root);
}

// Accepts "rrggbb" with or without '#'.
std::optional<uint32_t> parseHexColor(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    // Exactly six digits keep the value within 24 bits.
    if (text.size() != 6) return std::nullopt;
    uint32_t value = 0;
    for (char c : text) {
        int digit = (c >= '0' && c <= '9')   ? c - '0'
                    : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                    : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                             : -1;
        if (digit < 0) return std::nullopt;
        // Each digit moves the earlier ones up four bits, so "ff8000" becomes 0xff8000 with red in
        // the highest of the three bytes.
        value = value << 4 | static_cast<uint32_t>(digit);
    }
    return value;
}

bool readImage(const XMLElement& element, const std::string& directory, TmxImage& image, std::string& error) {
    XmlFields fields(element, error);
    std::string source = fields.text("source");
    // A missing attribute reads as empty text, so absent and empty sources end here alike.
    if (source.empty()) return fail(error, "<image> has no source");
    if (!staysInside(directory, source, error)) return false;
    image.path = resolved(directory, source);
    // No larger image can be loaded, and the bound keeps the grid arithmetic in range.
    image.width = fields.integer("width", 0, 0, Texture::MAX_SIDE);
    // An absent size stays 0, which completeGrid takes as unknown.
    image.height = fields.integer("height", 0, 0, Texture::MAX_SIDE);
    if (fields.has("trans")) {
        image.transparentColor = parseHexColor(fields.text("trans"));
        if (!image.transparentColor)
            return fail(error, "<image> trans='" + fields.text("trans") + "' is not a colour");
    }
    return fields.ok();
}

// Columns and tile count follow from the image size when the file leaves them out.
void completeGrid(TmxTileset& tileset) {
    // Zero counts as left out, both for the grid values and for the image size; without an image
    // size the grid value stays 0.
    if (tileset.columns == 0 && tileset.image.width > 0)
        tileset.columns =
            tmxTilesThatFit(tileset.image.width, tileset.tileWidth, tileset.margin, tileset.spacing);
    // Needs the columns settled above. A 256 x 128 image with 32-pixel tiles and no margin or
    // spacing gives 8 columns and 4 rows, so 32 tiles.
    if (tileset.tileCount == 0 && tileset.image.height > 0)
        tileset.tileCount = tileset.columns * tmxTilesThatFit(tileset.image.height, tileset.tileHeight,
                                                              tileset.margin, tileset.spacing);
}

bool readBody(const XMLElement& element, const std::string& directory, TmxTileset& tileset,
              std::string& error) {
    XmlFields fields(element, error);
    tileset.name = fields.text("name");
    tileset.tileWidth = fields.required("tilewidth", 1, TmxLimits::MAX_TILE_SIDE);
    tileset.tileHeight = fields.required("tileheight", 1, TmxLimits::MAX_TILE_SIDE);
    tileset.margin = fields.integer("margin", 0, 0, TmxLimits::MAX_TILE_SIDE);
    tileset.spacing = fields.integer("spacing", 0, 0, TmxLimits::MAX_TILE_SIDE);
    tileset.columns = fields.integer("columns", 0, 0, Texture::MAX_SIDE);
    tileset.tileCount = fields.integer("tilecount", 0, 0, INT_MAX);
    // One check covers all the reads above, before any grid arithmetic uses them.
    if (!fields.ok()) return false;
    const XMLElement* image = element.FirstChildElement("image");
    if (!image) return fail(error, "has no image (tilesets made of separate images are not supported)");
    if (!readImage(*image, directory, tileset.image, error)) return false;
    completeGrid(tileset);
    for (const XMLElement* tile = element.FirstChildElement("tile"); tile;
         tile = tile->NextSiblingElement("tile")) {
        XmlFields tileFields(*tile, error);
        int id = tileFields.required("id", 0, INT_MAX);
        // The type attribute wins over class. A tile with neither gets no entry in tileTypes, and
        // a repeated id overwrites the earlier entry.
        std::string type = tileFields.text("type");
        if (type.empty()) type = tileFields.text("class");
        if (!tileFields.ok()) return false;
        if (!type.empty()) tileset.tileTypes[uint32_t(id)] = type;
    }
    return true;
}

bool readExternal(const std::string& path, TmxTileset& tileset, std::string& error) {
    std::string why;
    auto text = FileUtils::readText(path, FileUtils::MAX_FILE_BYTES, &why);
    if (!text) return fail(error, path + " " + why);
    // The document owns the elements, so root is valid only within this call; readBody copies what
    // it keeps.
    tinyxml2::XMLDocument document;
    if (!parseXmlDocument(document, *text, error)) return false;
    const XMLElement* root = document.RootElement();
    // A null root is tested first, because its name is read next.
    if (!root || std::string_view(root->Name()) != "tileset")
        return fail(error, "the root element is not <tileset>");
    // The image of an external tileset is relative to the .tsx, not to the map.
    return readBody(*root, FileUtils::directoryOf(path), tileset, error);
}

}  // namespace

int tmxTilesThatFit(int pixels, int tile, int margin, int spacing) {
    // n tiles need n * tile + (n - 1) * spacing pixels; adding one spacing lets each tile count as
    // tile + spacing. For 100 pixels, tile 32, margin 1 and spacing 2 this is 100 / 34 = 2.
    // Margins wider than the image give 0, and tile + spacing must be above zero.
    return std::max(0, (pixels - 2 * margin + spacing) / (tile + spacing));
}

bool readTmxTileset(const XMLElement& element, const std::string& mapDirectory, TmxTileset& tileset,
                    std::string& error) {
    XmlFields fields(element, error);
    // The range starts at 1 because gid 0 marks an empty cell in TMX.
    tileset.firstGid = static_cast<uint32_t>(fields.required("firstgid", 1, int(TMX_GID_MASK)));
    std::string source = fields.text("source");
    // The order of these conditions matters: a bad firstgid stops everything, and an external file
    // is opened only after staysInside has accepted its path.
    bool ok =
        fields.ok() && (source.empty() ? readBody(element, mapDirectory, tileset, error)
                                       : staysInside(mapDirectory, source, error) &&
                                             readExternal(resolved(mapDirectory, source), tileset, error));
    // An embedded tileset has no source, so its name identifies it in the message.
    if (!ok) error = "tileset '" + (source.empty() ? fields.text("name") : source) + "': " + error;
    return ok;
}

}  // namespace engine
