#pragma once

#include <string>

namespace engine {
class Node;
class Scene;
}  // namespace engine

// The steps of the launch and the life cycle that belong to the scenes and the level. They are
// kept apart from GameApplication so that each module fills in its own step.

// What the command line asks the launch to show first.
struct LaunchRequest {
    int world = -1;  // a level to start directly (--level W:L); -1 when none
    int level = -1;
};

// The scene the launch runs first: the boot scene, or the requested level. Null when the
// requested level cannot be played, with the reason in `error`.
engine::Scene* createFirstScene(const LaunchRequest& request, std::string& error);

// The running scene's child with the level tag, when the application goes to the background.
void levelDidEnterBackground(engine::Node* levelLayer);

// Members of the level for the run report (`"level": {...}`), or empty when no level runs.
std::string levelReportMembers();
