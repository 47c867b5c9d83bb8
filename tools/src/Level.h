#pragma once
// Levels are Tiled maps (content/levels/*.tmx) at the small resolution, 32 pixels to a tile:
//
//   the world tile set (external .tsx or embedded; its name, or the .tsx file's stem, is the
//   art's tile set, e.g. "tiles_world1"), first gid 1, its tiles in the art's order; and the
//   character icons ("characters", see Icons.h) that objects are placed with
//   tile layers  decoLayer (drawn behind, not solid), tileLayer (solid), hazardLayer (hurts);
//                CSV data; a missing layer is empty
//   object groups gameObjects (player, enemies, blocks, upgrades, the finish),
//                infoObjects (tutorial hints: the localization key), interactionObjects
//                (destroy, jump, climb on a solid cell); what an object is: its own type,
//                else its icon's, else its name; a hint's text key: its "key" property, else
//                its name; other custom properties are handed to the game as they are
//
// The generator writes it as the game's TMX, one copy per resolution folder, with the
// coordinates scaled and the tile set embedded.
#include <string>
#include <vector>

#include "Art.h"

namespace contentgen {

constexpr int kSourceTileSize = 32;

struct MapProperty {
    std::string name, type, value;
};

struct MapObject {
    int id = 0;
    std::string name;                            // the character, or for a hint its text key
    double x = 0, y = 0, width = 0, height = 0;  // source pixels; (x, y) the top-left corner
    std::vector<MapProperty> properties;
};

struct LevelMap {
    std::string name;  // file stem, e.g. "level_1_1"
    std::string tileset;
    int width = 0, height = 0;
    std::vector<unsigned> deco, solid, hazard;  // gids, row-major, top row first
    std::vector<MapObject> gameObjects, infoObjects, interactionObjects;
};

// Throws std::runtime_error naming the file and what is wrong.
// `icons` are the names of the character icons in tile id order.
LevelMap readLevel(const std::string& path, const ArtLibrary& art, const std::vector<std::string>& icons);

// The game's copy at `factor` times the source size.
std::string tmxDocument(const LevelMap& map, int factor, int tilesetColumns, int tileCount);

}  // namespace contentgen
