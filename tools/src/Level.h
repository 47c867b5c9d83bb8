#pragma once
// Levels authored as text maps (content/levels/*.txt):
//
//   tileset tiles_world1          the tile set the map draws with
//   legend                        one "<char> <kind> <args>" per line, until "end"
//     solid TILE                  a solid cell of "tileLayer"
//     ground TOP FILL             solid; TOP where the cell above is not ground, else FILL;
//                                 either may list variants, "a.png,b.png" (mixed in by cell)
//     hazard TILE                 a cell of "hazardLayer" (hurts on contact)
//     deco TILE                   a cell of the non-solid "decoLayer" drawn behind
//     destroy|jump|climb TILE     solid, plus an interaction object of that name
//     object NAME                 a game object (player, enemy, block or upgrade name)
//     hint KEY                    a tutorial hint (localization key)
//   end
//   map                           rows of legend characters, '.' for nothing, until "end"
//
// It is written as an orthogonal TMX map with CSV data, one per resolution folder.
#include <string>
#include <vector>

#include "Art.h"

namespace contentgen {

struct MapObject {
    std::string name;
    int column = 0, row = 0;
};

struct LevelMap {
    std::string name;  // file stem, e.g. "level_1_1"
    std::string tileset;
    int width = 0, height = 0;
    std::vector<unsigned> deco, solid, hazard;  // gids, row-major, top row first
    std::vector<MapObject> gameObjects, infoObjects, interactionObjects;
};

// Tile names are frames of the named tile set; a tile's gid is its position there plus one.
LevelMap readLevel(const std::string& path, const ArtLibrary& art);

std::string tmxDocument(const LevelMap& map, int tileSize, int tilesetColumns, int tileCount);

}  // namespace contentgen
