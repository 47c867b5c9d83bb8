/*
 * Reads a level map saved by the Tiled editor and writes it again as the game's map at a chosen
 * scale. readLevel checks the map strictly and gathers it into a LevelMap, and tmxDocument prints
 * that with the world's tile set embedded. Tile cells keep their gids unchanged from input to
 * output, so the world's tiles must start at gid 1 on both sides. Objects lose their icon tiles
 * and keep a name, a box and properties. Broken rules go through fail, which puts the map's path
 * in front of the message.
 */
#include "Level.h"

#include <tinyxml2.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "Icons.h"
#include "Text.h"

namespace contentgen {
namespace {

// Tiled keeps flip and rotation flags in the top four bits of a gid; the tile number is what
// remains below them.
constexpr unsigned kFlipBits = 0xF0000000u;

[[noreturn]] void fail(const std::string& path, const std::string& message) {
    throw std::runtime_error(path + ": " + message);
}

// For attributes a map cannot do without: a missing or malformed one ends the reading.
int intAttribute(const std::string& path, const tinyxml2::XMLElement* e, const char* name) {
    int v = 0;
    if (e->QueryIntAttribute(name, &v) != tinyxml2::XML_SUCCESS)
        fail(path, std::string("<") + e->Name() + "> has no whole number " + name);
    return v;
}

// Leaves 0 for a missing attribute, which is how Tiled writes a point object's width and height.
double numberAttribute(const tinyxml2::XMLElement* e, const char* name) {
    double v = 0;
    e->QueryDoubleAttribute(name, &v);
    return v;
}

std::string textAttribute(const tinyxml2::XMLElement* e, const char* name) {
    const char* v = e->Attribute(name);
    return v ? v : "";
}

// Returns one gid per cell, row by row, with the flip flags still in them. The count has to match,
// because readLevel and writeCsv work out rows from the index.
std::vector<unsigned> readCsv(const std::string& path, const tinyxml2::XMLElement* layer,
                              const std::string& name, size_t cells) {
    const auto* data = layer->FirstChildElement("data");
    if (!data) fail(path, "layer '" + name + "' has no data");
    std::string encoding = textAttribute(data, "encoding");
    if (encoding != "csv")
        fail(path, "layer '" + name + "' is stored as '" + encoding +
                       "'; save it as CSV (Map Properties, Tile Layer Format)");
    std::vector<unsigned> gids;
    std::string text = data->GetText() ? data->GetText() : "";
    std::istringstream in(text);
    std::string cell;
    while (std::getline(in, cell, ',')) {
        // The rows are split by a comma and a line break, so a row's first cell arrives with the
        // break in front.
        cell = trim(cell);
        if (cell.empty()) fail(path, "layer '" + name + "' has an empty cell");
        size_t used = 0;
        unsigned long v = 0;
        try {
            v = std::stoul(cell, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        // stoul stops at the first character that is no digit: "12x" uses 2 of 3 and is refused. A
        // throw sets used to 0, which cannot equal the length of a cell that is not empty.
        if (used != cell.size() || v > 0xFFFFFFFFul)
            fail(path, "layer '" + name + "': '" + cell + "' is not a gid");
        gids.push_back(unsigned(v));
    }
    if (gids.size() != cells)
        fail(path, "layer '" + name + "' holds " + std::to_string(gids.size()) + " cells, the map " +
                       std::to_string(cells));
    return gids;
}

struct Tilesets {
    std::string world;
    unsigned iconsFirstGid = 0;  // 0: the map has no icons
};

// The world's tile set and the icons: an embedded tile set's name, or the .tsx file's stem.
Tilesets readTilesets(const std::string& path, const tinyxml2::XMLElement* map) {
    Tilesets sets;
    for (const auto* ts = map->FirstChildElement("tileset"); ts; ts = ts->NextSiblingElement("tileset")) {
        std::string source = textAttribute(ts, "source");
        std::string name =
            source.empty() ? textAttribute(ts, "name") : std::filesystem::path(source).stem().string();
        int first = intAttribute(path, ts, "firstgid");
        // A second icon set, or one starting at gid 1, falls through to the last branch and fails.
        if (name == kIconTileset && sets.iconsFirstGid == 0 && first > 1) {
            sets.iconsFirstGid = unsigned(first);
        } else if (sets.world.empty() && name != kIconTileset) {
            // tmxDocument writes firstgid 1 and copies the cells as they are, so another start
            // would shift the tiles.
            if (first != 1) fail(path, "the tileset '" + name + "' does not start at gid 1");
            sets.world = name;
        } else {
            fail(path, "tileset '" + name + "': a map has one world tile set and the character icons");
        }
    }
    if (sets.world.empty()) fail(path, "no world tileset");
    return sets;
}

// A value can stand in an attribute or, as Tiled writes text of several lines, inside the element;
// the attribute is preferred.
std::vector<MapProperty> readProperties(const tinyxml2::XMLElement* e) {
    std::vector<MapProperty> out;
    const auto* ps = e->FirstChildElement("properties");
    for (const auto* p = ps ? ps->FirstChildElement("property") : nullptr; p;
         p = p->NextSiblingElement("property"))
        out.push_back(
            {textAttribute(p, "name"), textAttribute(p, "type"),
             p->Attribute("value") ? textAttribute(p, "value") : (p->GetText() ? p->GetText() : "")});
    return out;
}

// Game and interaction objects are named after their type, hints after their key property, with
// the plain name as the fallback for both.
MapObject readObject(const std::string& path, const tinyxml2::XMLElement* o, const Tilesets& sets,
                     const std::vector<std::string>& icons, bool hint) {
    MapObject ob;
    ob.id = intAttribute(path, o, "id");
    const std::string what = "object " + std::to_string(ob.id);
    ob.x = numberAttribute(o, "x");
    ob.y = numberAttribute(o, "y");
    ob.width = numberAttribute(o, "width");
    ob.height = numberAttribute(o, "height");
    ob.properties = readProperties(o);
    std::string type = textAttribute(o, "type");
    if (o->Attribute("gid")) {
        unsigned gid = 0;
        if (o->QueryUnsignedAttribute("gid", &gid) != tinyxml2::XML_SUCCESS)
            fail(path, what + ": its gid is no number");
        // Without the flags a mirrored icon still finds its character.
        gid &= ~kFlipBits;
        // With icons from gid 65 and 10 names, 65 to 74 pass. The lower bound is tested first, as
        // the unsigned subtraction would wrap below it.
        if (sets.iconsFirstGid == 0 || gid < sets.iconsFirstGid || gid - sets.iconsFirstGid >= icons.size())
            fail(path, what + ": its tile is none of the character icons");
        if (type.empty()) type = icons[gid - sets.iconsFirstGid];
        // The output has no gid, so y becomes the top edge: 160 with a height of 32 gives 128.
        ob.y -= ob.height;  // a tile object hangs from its bottom-left corner
    }
    if (hint) {
        for (auto it = ob.properties.begin(); it != ob.properties.end(); ++it)
            if (it->name == "key") {
                ob.name = it->value;
                // The key now serves as the name, so it is taken out of the properties written
                // later. Erasing invalidates the iterator, hence the break.
                ob.properties.erase(it);
                break;
            }
        if (ob.name.empty()) ob.name = textAttribute(o, "name");
        if (ob.name.empty()) fail(path, what + " is a hint without a \"key\"");
        return ob;
    }
    ob.name = type.empty() ? textAttribute(o, "name") : type;
    if (ob.name.empty()) fail(path, what + " has neither a type nor a name");
    return ob;
}

void writeCsv(std::ostringstream& o, const std::vector<unsigned>& cells, int width) {
    // A width of 2 gives "1,2," and "3,4" on lines of their own: the comma stays at a row's end
    // and is left off after the last cell.
    for (size_t i = 0; i < cells.size(); ++i) {
        if (i % width == 0) o << "\n";
        o << cells[i];
        if (i + 1 < cells.size()) o << ",";
    }
    o << "\n";
}

std::string escaped(const std::string& s) {
    std::string out;
    // One pass over the input, so the & of an added entity is not escaped again.
    for (char c : s) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Whole numbers as such, so scaled cell positions read exactly as before.
std::string number(double v) {
    // The bound keeps the cast inside long even where that has 32 bits. 48.0 prints as 48, 12.5 as
    // 12.5.
    if (v == std::floor(v) && std::abs(v) < 1e9) return std::to_string(long(v));
    std::ostringstream o;
    o.precision(10);
    o << v;
    return o.str();
}

}  // namespace

LevelMap readLevel(const std::string& path, const ArtLibrary& art, const std::vector<std::string>& icons) {
    tinyxml2::XMLDocument doc;
    if (doc.LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS)
        fail(path, std::string("not a map: ") + doc.ErrorStr());
    const auto* root = doc.FirstChildElement("map");
    if (!root) fail(path, "no <map>");
    if (textAttribute(root, "orientation") != "orthogonal") fail(path, "the map is not orthogonal");
    if (textAttribute(root, "infinite") == "1") fail(path, "the map is infinite; a level has a fixed size");
    if (intAttribute(path, root, "tilewidth") != kSourceTileSize ||
        intAttribute(path, root, "tileheight") != kSourceTileSize)
        fail(path, "tiles are not " + std::to_string(kSourceTileSize) + " x " +
                       std::to_string(kSourceTileSize) + " pixels");
    LevelMap m;
    m.name = std::filesystem::path(path).stem().string();
    m.width = intAttribute(path, root, "width");
    m.height = intAttribute(path, root, "height");
    // The side limits come first, so the product cannot overflow: at most 4096 * 4096 = 16777216.
    // The area limit is 1048576 cells, such as 1024 x 1024.
    if (m.width <= 0 || m.height <= 0 || m.width > 4096 || m.height > 4096 || m.width * m.height > 1 << 20)
        fail(path, "a map of " + std::to_string(m.width) + " x " + std::to_string(m.height) + " cells");
    const Tilesets sets = readTilesets(path, root);
    m.tileset = sets.world;
    unsigned tiles = unsigned(art.group(m.tileset).size());
    if (tiles == 0) fail(path, "'" + m.tileset + "' is not a tile set of the art");

    size_t cells = size_t(m.width) * m.height;
    // A layer the map lacks stays empty but full-sized, as tmxDocument writes three layers in any
    // case.
    m.deco.assign(cells, 0);
    m.solid.assign(cells, 0);
    m.hazard.assign(cells, 0);
    for (const auto* l = root->FirstChildElement("layer"); l; l = l->NextSiblingElement("layer")) {
        std::string name = textAttribute(l, "name");
        std::vector<unsigned>* target = name == "decoLayer"     ? &m.deco
                                        : name == "tileLayer"   ? &m.solid
                                        : name == "hazardLayer" ? &m.hazard
                                                                : nullptr;
        if (!target) fail(path, "layer '" + name + "' is none of decoLayer, tileLayer, hazardLayer");
        *target = readCsv(path, l, name, cells);
        // Gid 0 is an empty cell and 1 to tiles are the world's tiles. The flags are masked for
        // the test and kept in the stored value.
        for (size_t i = 0; i < cells; ++i)
            if (((*target)[i] & ~kFlipBits) > tiles)
                fail(path, "layer '" + name + "', column " + std::to_string(i % m.width) + " row " +
                               std::to_string(i / m.width) + ": gid " +
                               std::to_string((*target)[i] & ~kFlipBits) + " is not one of the " +
                               std::to_string(tiles) + " tiles of " + m.tileset);
    }
    for (const auto* g = root->FirstChildElement("objectgroup"); g;
         g = g->NextSiblingElement("objectgroup")) {
        std::string name = textAttribute(g, "name");
        std::vector<MapObject>* target = name == "gameObjects"          ? &m.gameObjects
                                         : name == "infoObjects"        ? &m.infoObjects
                                         : name == "interactionObjects" ? &m.interactionObjects
                                                                        : nullptr;
        if (!target)
            fail(path, "object layer '" + name + "' is none of gameObjects, infoObjects, interactionObjects");
        // Groups of the same name add up here, while a repeated tile layer replaces the one
        // before.
        for (const auto* o = g->FirstChildElement("object"); o; o = o->NextSiblingElement("object"))
            target->push_back(readObject(path, o, sets, icons, target == &m.infoObjects));
    }
    return m;
}

// Prints the map with object positions and sizes multiplied by factor; gids, ids and property
// values are not scaled.
std::string tmxDocument(const LevelMap& m, int factor, int columns, int tileCount) {
    std::ostringstream o;
    const int t = kSourceTileSize * factor;
    int rows = (tileCount + columns - 1) / columns;
    // One past the highest object id, or 1 for a map without objects.
    int nextObject = 1;
    for (const auto* group : {&m.gameObjects, &m.infoObjects, &m.interactionObjects})
        for (const auto& ob : *group) nextObject = std::max(nextObject, ob.id + 1);
    o << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<map version=\"1.10\" orientation=\"orthogonal\" renderorder=\"right-down\" width=\"" << m.width
      << "\" height=\"" << m.height << "\" tilewidth=\"" << t << "\" tileheight=\"" << t
      << "\" infinite=\"0\" nextlayerid=\"7\" nextobjectid=\"" << nextObject << "\">\n"
      << " <tileset firstgid=\"1\" name=\"" << m.tileset << "\" tilewidth=\"" << t << "\" tileheight=\"" << t
      << "\" tilecount=\"" << rows * columns << "\" columns=\"" << columns << "\">\n"
      << "  <image source=\"" << m.tileset << ".png\" width=\"" << columns * t << "\" height=\"" << rows * t
      << "\"/>\n </tileset>\n";
    // Counts up through the three layers and three groups below, ending the ids at 6, which is why
    // nextlayerid is a fixed 7.
    int id = 1;
    auto layer = [&](const char* name, const std::vector<unsigned>& cells) {
        o << " <layer id=\"" << id++ << "\" name=\"" << name << "\" width=\"" << m.width << "\" height=\""
          << m.height << "\">\n  <data encoding=\"csv\">";
        writeCsv(o, cells, m.width);
        o << "</data>\n </layer>\n";
    };
    // This order is fixed whatever the source had, and Tiled draws earlier layers underneath.
    layer("decoLayer", m.deco);
    layer("tileLayer", m.solid);
    layer("hazardLayer", m.hazard);
    auto group = [&](const char* name, const std::vector<MapObject>& objs) {
        o << " <objectgroup id=\"" << id++ << "\" name=\"" << name << "\">\n";
        for (const auto& ob : objs) {
            o << "  <object id=\"" << ob.id << "\" name=\"" << escaped(ob.name) << "\" type=\""
              << escaped(ob.name) << "\" x=\"" << number(ob.x * factor) << "\" y=\"" << number(ob.y * factor)
              << "\" width=\"" << number(ob.width * factor) << "\" height=\"" << number(ob.height * factor)
              << "\"";
            if (ob.properties.empty()) {
                o << "/>\n";
                continue;
            }
            o << ">\n   <properties>\n";
            for (const auto& p : ob.properties) {
                o << "    <property name=\"" << escaped(p.name) << "\"";
                // An absent type means string in the TMX format.
                if (!p.type.empty()) o << " type=\"" << escaped(p.type) << "\"";
                o << " value=\"" << escaped(p.value) << "\"/>\n";
            }
            o << "   </properties>\n  </object>\n";
        }
        o << " </objectgroup>\n";
    };
    group("gameObjects", m.gameObjects);
    group("infoObjects", m.infoObjects);
    group("interactionObjects", m.interactionObjects);
    o << "</map>\n";
    return o.str();
}

}  // namespace contentgen
