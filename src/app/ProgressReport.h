#pragma once

#include <string>

// The saved progress as the run report's member `"progress": {...}`: cash, reviveCash,
// playerId, unlockedWorlds, and per world its unlockedLevels and stars. When progress is not
// being saved, also `"saving": false` and `"savingProblem"` (why); after a damaged store was
// recovered, `"recoveredRecords"`.
std::string progressReportMember();
