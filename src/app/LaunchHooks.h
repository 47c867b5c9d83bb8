#pragma once

#include <string>

#include "level/LevelLaunch.h"

namespace engine {
class Scene;
}  // namespace engine

// The steps of the launch that choose between the scenes and the level, kept apart from
// GameApplication. The level's own steps (the background reaction, its part of the run report)
// are declared in level/LevelLaunch.h.

// What the command line asks the launch to show first.
struct LaunchRequest {
    int world = -1;  // a level to start directly (--level W:L); -1 when none
    int level = -1;
    std::string levelFile;  // or a map file to play (--level-file), in this world (-1: its own)
    int fileWorld = -1;
};

// The scene the launch runs first: the boot scene, or the requested level. Null when the
// requested level cannot be played, with the reason in `error`.
engine::Scene* createFirstScene(const LaunchRequest& request, std::string& error);
