// The whole game played in order from a fresh progress folder, one program start a level as a
// player coming back each evening would: every win unlocks the next level (the next world after a
// world's last), nothing further, and what earlier starts saved is still there.
//
// The figure a level ends with is the figure the next one starts with, and the winning inputs are
// written for figure 0, a fresh folder's: before each start the saved figure is set back to 0.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <string>
#include <vector>

#include "e2e/RunLeapling.h"
#include "e2e/ShippedCatalogue.h"
#include "engine/platform/SettingsStore.h"
#include "support/TestSupport.h"

namespace {

using testing_support::ShippedLevel;

int unlocked(const rapidjson::Value& progress, const ShippedLevel& shipped) {
    const std::string world = std::to_string(shipped.world);
    if (progress["unlockedWorlds"][shipped.world].GetInt() == 0) return 0;
    return progress["unlockedLevels"][world.c_str()][shipped.level].GetInt();
}

int stars(const rapidjson::Value& progress, const ShippedLevel& shipped) {
    return progress["stars"][std::to_string(shipped.world).c_str()][shipped.level].GetInt();
}

}  // namespace

TEST(PlayThrough, AFreshStoreUnlocksEveryLevelInOrderAndKeepsItAcrossStarts) {
    const std::vector<ShippedLevel> levels = testing_support::listedLevels();
    ASSERT_GT(levels.size(), 1u);
    testing_support::TempDir folder;
    for (size_t i = 0; i < levels.size(); ++i) {
        const ShippedLevel& shipped = levels[i];
        SCOPED_TRACE(shipped.map);
        engine::SettingsStore::setPath(folder.file("settings.db"));
        ASSERT_TRUE(engine::SettingsStore::getInstance().setIntegerForKey("player_id", 0));
        engine::SettingsStore::setPath(folder.file("closed.db"));  // closes the folder's store
        // The small window replays quickest; the inputs win on both.
        const auto run = testing_support::runLeapling(
            {"--headless", "--window", "480x270", "--resources", LEAPLING_RESOURCES, "--data-dir",
             folder.path().string(), "--level",
             std::to_string(shipped.world) + ":" + std::to_string(shipped.level), "--script",
             testing_support::winningInput(shipped), "--report", folder.file("report.json")});
        ASSERT_EQ(run.exitCode, 0) << run.output;
        rapidjson::Document report;
        ASSERT_FALSE(
            report.Parse(testing_support::readFile(folder.file("report.json")).c_str()).HasParseError());
        ASSERT_STREQ(report["level"]["outcome"].GetString(), "won");
        const rapidjson::Value& progress = report["progress"];
        for (size_t earlier = 0; earlier <= i; ++earlier) {
            EXPECT_EQ(stars(progress, levels[earlier]), 111)
                << "after " << shipped.map << ", " << levels[earlier].map << " kept its stars";
        }
        if (i + 1 < levels.size()) EXPECT_EQ(unlocked(progress, levels[i + 1]), 1) << levels[i + 1].map;
        if (i + 2 < levels.size()) EXPECT_EQ(unlocked(progress, levels[i + 2]), 0) << levels[i + 2].map;
    }
}
