// The saved progress as the run report's "progress" member.
#include <gtest/gtest.h>

#include "app/ProgressReport.h"
#include "game/progress/ProgressFixture.h"
#include "progress/Gamedata.h"

// Three earned stars appear as the digits 111, an untouched level as 0. Unlocking level 1 of world
// 0 turns the second entry of its list to 1; whatever the test does not set appears as loaded.
TEST_F(ProgressTest, ReportListsCashPricesAndEveryTable) {
    Gamedata& data = Gamedata::getInstance();
    data.loadData();
    data.setPlayerTotalCash(45);
    data.unlockLevel(0, 1, 1);
    data.setStarMap(0, 0, true, true, true);
    data.setPlayerId(1);
    EXPECT_EQ(
        progressReportMember(),
        "\"progress\": {\"cash\": 45, \"reviveCash\": 20, \"playerId\": 1, \"unlockedWorlds\": [1, 0, 0], "
        "\"unlockedLevels\": {\"0\": [1, 1, 0, 0], \"1\": [1, 0, 0, 0, 0], \"2\": [1, 0, 0, 0, 0]}, "
        "\"stars\": {\"0\": [111, 0, 0, 0], \"1\": [0, 0, 0, 0, 0], \"2\": [0, 0, 0, 0, 0]}}");
}
