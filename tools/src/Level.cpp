#include "Level.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <sstream>

#include "Text.h"

namespace contentgen {
namespace {

struct LegendEntry {
    std::string kind;
    std::vector<std::string> args;
};

unsigned gidOf(const ArtLibrary& art, const std::string& tileset, const std::string& tile,
               const std::string& path, int line) {
    auto tiles = art.group(tileset);
    for (size_t i = 0; i < tiles.size(); ++i)
        if (tiles[i]->name == tile) return unsigned(i + 1);
    failAt(path, line, "tile '" + tile + "' is not in tile set '" + tileset + "'");
}

// "a.png,b.png" lists variants of one tile: a fixed hash of the cell picks one, so long runs
// of ground look less regular and the same map always gives the same tiles.
std::vector<std::string> splitList(const std::string& tiles) {
    std::vector<std::string> names;
    for (size_t a = 0, b; a <= tiles.size(); a = b + 1) {
        b = tiles.find(',', a);
        if (b == std::string::npos) b = tiles.size();
        names.push_back(tiles.substr(a, b - a));
    }
    return names;
}

std::string pickVariant(const std::string& tiles, int c, int r) {
    std::vector<std::string> names = splitList(tiles);
    uint32_t h = uint32_t(c) * 0x9E3779B1u + uint32_t(r) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    // The first name is the common one: variants show up on about one cell in six.
    if (names.size() == 1 || h % 6 != 0) return names[0];
    return names[1 + (h / 6) % (names.size() - 1)];
}

void writeCsv(std::ostringstream& o, const std::vector<unsigned>& cells, int width) {
    for (size_t i = 0; i < cells.size(); ++i) {
        if (i % width == 0) o << "\n";
        o << cells[i];
        if (i + 1 < cells.size()) o << ",";
    }
    o << "\n";
}

}  // namespace

LevelMap readLevel(const std::string& path, const ArtLibrary& art) {
    auto lines = readSourceLines(path);
    LevelMap m;
    m.name = std::filesystem::path(path).stem().string();
    std::map<char, LegendEntry> legend;
    std::map<char, int> legendLine;
    std::vector<SourceLine> rows;
    for (size_t i = 0; i < lines.size(); ++i) {
        auto w = splitWords(lines[i].text);
        if (w[0] == "tileset" && w.size() == 2) {
            m.tileset = w[1];
        } else if (w[0] == "legend" || w[0] == "map") {
            bool isMap = w[0] == "map";
            size_t start = i;
            for (++i; i < lines.size() && lines[i].text != "end"; ++i) {
                if (isMap) {
                    rows.push_back(lines[i]);
                    continue;
                }
                auto lw = splitWords(lines[i].text);
                if (lw.size() < 2 || lw[0].size() != 1) failAt(path, lines[i].number, "expected '<char> <kind> <args>'");
                legend[lw[0][0]] = {lw[1], {lw.begin() + 2, lw.end()}};
                legendLine[lw[0][0]] = lines[i].number;
            }
            if (i >= lines.size()) failAt(path, lines[start].number, w[0] + " without 'end'");
        } else {
            failAt(path, lines[i].number, "unknown command '" + lines[i].text + "'");
        }
    }
    if (m.tileset.empty()) failAt(path, 1, "no tileset given");
    if (rows.empty()) failAt(path, 1, "no map");
    m.height = int(rows.size());
    m.width = int(rows[0].text.size());
    size_t cells = size_t(m.width) * m.height;
    m.deco.assign(cells, 0);
    m.solid.assign(cells, 0);
    m.hazard.assign(cells, 0);

    auto isGround = [&](int c, int r) {
        if (r < 0) return false;
        char ch = rows[r].text[c];
        auto it = legend.find(ch);
        return it != legend.end() && (it->second.kind == "ground" || it->second.kind == "solid");
    };
    for (int r = 0; r < m.height; ++r) {
        const auto& row = rows[r];
        if (int(row.text.size()) != m.width)
            failAt(path, row.number, "row is " + std::to_string(row.text.size()) + " cells wide, the first " +
                                         std::to_string(m.width));
        for (int c = 0; c < m.width; ++c) {
            char ch = row.text[c];
            if (ch == '.') continue;
            auto it = legend.find(ch);
            if (it == legend.end()) failAt(path, row.number, std::string("character '") + ch + "' has no legend entry");
            const auto& e = it->second;
            int ln = legendLine[ch];
            size_t idx = size_t(r) * m.width + c;
            auto need = [&](size_t n) {
                if (e.args.size() != n) failAt(path, ln, e.kind + " takes " + std::to_string(n) + " argument(s)");
            };
            if (e.kind == "solid") {
                need(1);
                m.solid[idx] = gidOf(art, m.tileset, e.args[0], path, ln);
            } else if (e.kind == "ground") {
                need(2);
                for (const auto& a : e.args)
                    for (const auto& name : splitList(a)) gidOf(art, m.tileset, name, path, ln);
                m.solid[idx] = gidOf(art, m.tileset, pickVariant(isGround(c, r - 1) ? e.args[1] : e.args[0], c, r),
                                     path, ln);
            } else if (e.kind == "hazard") {
                need(1);
                m.hazard[idx] = gidOf(art, m.tileset, e.args[0], path, ln);
            } else if (e.kind == "deco") {
                need(1);
                m.deco[idx] = gidOf(art, m.tileset, e.args[0], path, ln);
            } else if (e.kind == "destroy" || e.kind == "jump" || e.kind == "climb") {
                need(1);
                m.solid[idx] = gidOf(art, m.tileset, e.args[0], path, ln);
                m.interactionObjects.push_back({e.kind, c, r});
            } else if (e.kind == "object") {
                need(1);
                m.gameObjects.push_back({e.args[0], c, r});
            } else if (e.kind == "hint") {
                need(1);
                m.infoObjects.push_back({e.args[0], c, r});
            } else {
                failAt(path, ln, "unknown legend kind '" + e.kind + "'");
            }
        }
    }
    return m;
}

std::string tmxDocument(const LevelMap& m, int t, int columns, int tileCount) {
    std::ostringstream o;
    int rows = (tileCount + columns - 1) / columns;
    int nextObject = 1;
    o << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<map version=\"1.10\" orientation=\"orthogonal\" renderorder=\"right-down\" width=\"" << m.width
      << "\" height=\"" << m.height << "\" tilewidth=\"" << t << "\" tileheight=\"" << t
      << "\" infinite=\"0\" nextlayerid=\"7\" nextobjectid=\""
      << 1 + m.gameObjects.size() + m.infoObjects.size() + m.interactionObjects.size() << "\">\n"
      << " <tileset firstgid=\"1\" name=\"" << m.tileset << "\" tilewidth=\"" << t << "\" tileheight=\"" << t
      << "\" tilecount=\"" << tileCount << "\" columns=\"" << columns << "\">\n"
      << "  <image source=\"" << m.tileset << ".png\" width=\"" << columns * t << "\" height=\"" << rows * t
      << "\"/>\n </tileset>\n";
    int id = 1;
    auto layer = [&](const char* name, const std::vector<unsigned>& cells) {
        o << " <layer id=\"" << id++ << "\" name=\"" << name << "\" width=\"" << m.width << "\" height=\""
          << m.height << "\">\n  <data encoding=\"csv\">";
        writeCsv(o, cells, m.width);
        o << "</data>\n </layer>\n";
    };
    layer("decoLayer", m.deco);
    layer("tileLayer", m.solid);
    layer("hazardLayer", m.hazard);
    // Objects are cell-sized rectangles on their cell, so a reader's bottom-left corner of
    // the object is exactly the bottom-left corner of the cell (what the interaction test needs).
    auto group = [&](const char* name, const std::vector<MapObject>& objs) {
        o << " <objectgroup id=\"" << id++ << "\" name=\"" << name << "\">\n";
        for (const auto& ob : objs) {
            o << "  <object id=\"" << nextObject++ << "\" name=\"" << ob.name << "\" type=\"" << ob.name
              << "\" x=\"" << ob.column * t << "\" y=\"" << ob.row * t << "\" width=\"" << t << "\" height=\""
              << t << "\"/>\n";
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
