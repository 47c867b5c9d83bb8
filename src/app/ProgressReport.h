#pragma once

#include <string>

// The saved progress as the run report's member `"progress": {...}`: cash, reviveCash,
// playerId, unlockedWorlds, and per world its unlockedLevels and stars.
std::string progressReportMember();
