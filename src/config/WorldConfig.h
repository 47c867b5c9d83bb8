#pragma once

#include <string>
#include <vector>

// The world and level catalogue of json/worlds.json. Worlds and levels are numbered by their
// position in the file, from 0; the names are for display only.

struct LevelConfig {
    int index = 0;
    std::string tilemap;  // read from "img/" + tile-size identifier + "/" + tilemap
    std::string level_select_icon;
    std::string name;
    // The weather: "snow", "rain", "embers", "wind", "drizzle" or "ash"; empty or "none" for
    // none. A level without one of its own has its world's.
    std::string particle;
};

struct Background {
    std::vector<std::string> sprite_sheets;
    std::vector<std::string> parallax_sprites;
    std::vector<float> parallax_ratio;  // by position, one per parallax sprite
    std::vector<std::string> colors;
};

// A world holds the fields of a level (its tilemap stays empty; its particle is the weather of
// its levels that name none) and its own.
struct WorldConfig : LevelConfig {
    std::string audio;  // music path without extension
    Background background;
    std::vector<LevelConfig> levels;
};
