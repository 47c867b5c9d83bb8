// Every level the world catalogue lists can be won with all three stars: its winning input
// (content/levels/<map>.win.txt beside the level's map, written for a fresh progress folder) is
// replayed headless against the real resources, on the default 1280x720 window (large maps) and
// on a small one (small maps), and judged from the run's report. A listed level without a winning
// input fails.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "e2e/RunLeapling.h"
#include "e2e/ShippedCatalogue.h"
#include "support/TestSupport.h"

namespace {

using testing_support::catalogueFile;
using testing_support::listedLevels;
using testing_support::ShippedLevel;
using testing_support::winningInput;

// The windows the replays run on: 16:9 like the window the inputs were written on, once with
// the large maps (tile unit 128) and once with the small ones (tile unit 32).
const char* const windows[] = {"1280x720", "480x270"};

struct Replay {
    ShippedLevel shipped;
    std::string window;
};

std::vector<Replay> replays() {
    std::vector<Replay> all;
    for (const ShippedLevel& shipped : listedLevels()) {
        for (const char* window : windows) all.push_back({shipped, window});
    }
    return all;
}

// For failure messages.
void PrintTo(const Replay& replay, std::ostream* out) {
    *out << replay.shipped.map << " (" << replay.shipped.world << ":" << replay.shipped.level << ") at "
         << replay.window;
}

class ShippedLevels : public testing::TestWithParam<Replay> {};

}  // namespace

TEST(ShippedLevelList, TheCatalogueListsLevels) {
    const std::vector<ShippedLevel> levels = listedLevels();
    ASSERT_FALSE(levels.empty()) << catalogueFile() << ": no levels read";
    for (const ShippedLevel& shipped : levels)
        EXPECT_FALSE(shipped.map.empty())
            << "level " << shipped.world << ":" << shipped.level << " names no tile map";
}

TEST_P(ShippedLevels, TheWinningInputWinsWithThreeStars) {
    const auto& [shipped, window] = GetParam();
    ASSERT_TRUE(std::filesystem::is_regular_file(winningInput(shipped)))
        << winningInput(shipped) << ": level " << shipped.world << ":" << shipped.level
        << " has no winning input";
    testing_support::TempDir folder;
    const auto run = testing_support::runLeapling(
        {"--headless", "--window", window, "--resources", LEAPLING_RESOURCES, "--data-dir",
         folder.path().string(), "--level",
         std::to_string(shipped.world) + ":" + std::to_string(shipped.level), "--script",
         winningInput(shipped), "--report", folder.file("report.json")});
    ASSERT_EQ(run.exitCode, 0) << run.output;

    rapidjson::Document report;
    ASSERT_FALSE(report.Parse(testing_support::readFile(folder.file("report.json")).c_str()).HasParseError());
    const auto& level = report["level"];
    EXPECT_STREQ(level["outcome"].GetString(), "won");
    EXPECT_EQ(level["coins"][0].GetInt(), level["coins"][1].GetInt());
    EXPECT_EQ(level["enemies"][0].GetInt(), level["enemies"][1].GetInt());
    const std::string world = std::to_string(shipped.world);
    EXPECT_EQ(report["progress"]["stars"][world.c_str()][shipped.level].GetInt(), 111);
}

INSTANTIATE_TEST_SUITE_P(AllLevels, ShippedLevels, testing::ValuesIn(replays()),
                         [](const testing::TestParamInfo<Replay>& info) {
                             const ShippedLevel& shipped = info.param.shipped;
                             return "level_" + std::to_string(shipped.world + 1) + "_" +
                                    std::to_string(shipped.level + 1) + "_" + info.param.window;
                         });
