#pragma once

#include <string>

// Members of the run report about the menus and the popups, as a comma-separated list of
// `"key": value` pairs: on the main scene `"menu": {"page": "main view" | "settings" |
// "level select", "levelSelectPage": N, "tiles": [{"index": I, "x": FX, "y": FY}, ...]}` (N is
// 20 on the world overview, else the world; the tiles of the level select's screen shown, each
// with its world or level and its centre as a fraction of the screen, y from the top); on a
// level `"popup": "level info" | "pause" | "revive" | "level won" | "level lost"` or null.
// Empty elsewhere.
std::string sceneReportMembers();
