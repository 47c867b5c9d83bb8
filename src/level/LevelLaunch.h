#pragma once

#include <string>

namespace engine {
class Node;
class Scene;
}  // namespace engine

// A level started straight from the command line: the boot loading, then the level playing at
// once, as if its information card had handed over. Null when the level cannot be played, with
// the reason (naming the map file) in `error`.
//
// LevelLaunch.cpp also fills in the level's launch hooks declared in app/LaunchHooks.h: the
// background reaction and the level's part of the run report.
engine::Scene* createLevelSceneDirectly(int world, int level, std::string& error);
