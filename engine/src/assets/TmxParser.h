#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "assets/TmxMap.h"

namespace engine {

// Bounds on what a map may declare, so a hostile file cannot make the reader allocate without
// end: the layers of a map hold at most MAX_CELLS cells in all (16 Mi, 64 MiB of gids), a
// tile is at most MAX_TILE_SIDE pixels on a side. A few bytes of XML become a whole object, a
// property or a point, so those are counted too: a level of ours has a few hundred objects
// with a handful of properties each.
struct TmxLimits {
    static constexpr uint64_t MAX_CELLS = 4096ull * 4096ull;
    static constexpr int MAX_TILE_SIDE = 4096;
    static constexpr size_t MAX_OBJECTS = 65536;         // in all object groups together
    static constexpr size_t MAX_PROPERTIES = 1024;       // on one map, layer, group or object
    static constexpr size_t MAX_POINTS = 4096;           // of one polygon or polyline
    static constexpr size_t MAX_TEXT_BYTES = 64 * 1024;  // of one property's value
};

// Reads a TMX file (orthogonal, finite) and the external tilesets it names. Tileset image paths
// come out resolved against the file that names them. Every gid is checked against the
// tilesets. nullopt, with `error` saying what is wrong (without the file name, which the caller
// adds), for anything malformed.
std::optional<TmxMap> parseTmxFile(const std::string& path, std::string& error);
// The same from text; `directory` (with its trailing slash, or empty) is where the map lives.
std::optional<TmxMap> parseTmx(std::string_view xml, const std::string& directory, std::string& error);

}  // namespace engine
