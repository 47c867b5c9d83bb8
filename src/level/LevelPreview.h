#pragma once

#include <cstdint>
#include <string>
#include <vector>

class GameScene;

// A picture of a whole level as it stands: its world's sky, every visible tile layer and every
// visible object's sprite in its present frame, at the pixel size of the chosen image folder
// (the map's own pixels). For designers and the docs; nothing of it is shown in the game.
struct LevelPicture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // 0xAABBGGRR, the top row first
};

LevelPicture pictureOfLevel(const GameScene& level);
