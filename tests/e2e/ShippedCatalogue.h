#pragma once

#include <string>
#include <vector>

namespace testing_support {

struct ShippedLevel {
    int world;  // indices as --level takes them, in the catalogue's order
    int level;
    std::string map;  // the tile map's name without ".tmx", e.g. level_1_1
};

// The shipped json/worlds.json.
std::string catalogueFile();
// Its levels in play order; empty when the file cannot be read.
std::vector<ShippedLevel> listedLevels();
// The level's three-star input for a fresh progress folder: content/levels/<map>.win.txt.
std::string winningInput(const ShippedLevel& shipped);

}  // namespace testing_support
