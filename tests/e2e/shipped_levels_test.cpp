// Every shipped level can be won with all three stars: its winning input (content/levels/
// level_W_L.win.txt, written for a fresh progress folder and the default 1280x720 screen) is
// replayed headless against the real resources and judged from the run's report.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <string>

#include "e2e/RunLeapling.h"
#include "support/TestSupport.h"

namespace {

struct ShippedLevel {
    int world;  // indices as --level takes them; the file names count from 1
    int level;
};

std::string winningInput(const ShippedLevel& shipped) {
    return std::string(LEAPLING_RESOURCES) + "/../content/levels/level_" + std::to_string(shipped.world + 1) +
           "_" + std::to_string(shipped.level + 1) + ".win.txt";
}

class ShippedLevels : public testing::TestWithParam<ShippedLevel> {};

}  // namespace

TEST_P(ShippedLevels, TheWinningInputWinsWithThreeStars) {
    const ShippedLevel shipped = GetParam();
    testing_support::TempDir folder;
    const auto run = testing_support::runLeapling(
        {"--headless", "--resources", LEAPLING_RESOURCES, "--data-dir", folder.path().string(), "--level",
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

INSTANTIATE_TEST_SUITE_P(AllLevels, ShippedLevels,
                         testing::Values(ShippedLevel{0, 0}, ShippedLevel{0, 1}, ShippedLevel{0, 2},
                                         ShippedLevel{0, 3}, ShippedLevel{1, 0}, ShippedLevel{1, 1},
                                         ShippedLevel{1, 2}, ShippedLevel{1, 3}),
                         [](const testing::TestParamInfo<ShippedLevel>& info) {
                             return "level_" + std::to_string(info.param.world + 1) + "_" +
                                    std::to_string(info.param.level + 1);
                         });
