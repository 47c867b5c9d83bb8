#pragma once

#include <string>

namespace engine {
class Node;
class Scene;
}  // namespace engine

// A level started straight from the command line: the boot loading, then the level playing at
// once, as if its information card had handed over. Null when the level cannot be played, with
// the reason (naming the map file) in `error`.
engine::Scene* createLevelSceneDirectly(int world, int level, std::string& error);

// The running scene's child with the level tag, when the application goes to the background.
void levelDidEnterBackground(engine::Node* levelLayer);

// Members of the level for the run report (`"level": {...}`), or empty when no level runs.
std::string levelReportMembers();
