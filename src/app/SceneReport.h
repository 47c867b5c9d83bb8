#pragma once

#include <string>

// Members of the run report about the menus and the popups, as a comma-separated list of
// `"key": value` pairs: on the main scene `"menu": {"page": "main view" | "settings" |
// "level select", "levelSelectPage": N}` (N is 20 on the world overview, else the world); on a
// level `"popup": "level info" | "pause" | "revive" | "level won" | "level lost"` or null.
// Empty elsewhere.
std::string sceneReportMembers();
