// No level after the first is won blind: holding right and double-jumping on a steady beat, the
// way a player who never looks at the screen would play, ends in a loss or stuck, never at the
// flag. A level that a blind run wins asks nothing of the player.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <ostream>
#include <string>
#include <vector>

#include "e2e/RunLeapling.h"
#include "e2e/ShippedCatalogue.h"
#include "support/TestSupport.h"

namespace {

using testing_support::ShippedLevel;

// Longer than a blind run takes through the longest level.
constexpr int blindFrames = 9000;
// Frames between two double jumps.
constexpr int beats[] = {20, 32, 45};

std::string blindInput(int beat) {
    std::string script = "0 key-down right\n";
    for (int frame = 10; frame < blindFrames; frame += beat) {
        for (int press : {frame, frame + 8}) {
            script += std::to_string(press) + " key-down up\n" + std::to_string(press + 2) + " key-up up\n";
        }
    }
    return script;
}

std::vector<ShippedLevel> levelsAfterTheFirst() {
    std::vector<ShippedLevel> levels = testing_support::listedLevels();
    if (!levels.empty()) levels.erase(levels.begin());
    return levels;
}

class BlindRun : public testing::TestWithParam<ShippedLevel> {};

}  // namespace

namespace testing_support {
void PrintTo(const ShippedLevel& shipped, std::ostream* out) {
    *out << shipped.map << " (" << shipped.world << ":" << shipped.level << ")";
}
}  // namespace testing_support

TEST_P(BlindRun, HoldingRightAndJumpingOnABeatDoesNotWin) {
    const ShippedLevel& shipped = GetParam();
    for (int beat : beats) {
        testing_support::TempDir folder;
        testing_support::writeFile(folder.file("blind.txt"), blindInput(beat));
        const auto run = testing_support::runLeapling(
            {"--headless", "--window", "480x270", "--resources", LEAPLING_RESOURCES, "--data-dir",
             folder.path().string(), "--level",
             std::to_string(shipped.world) + ":" + std::to_string(shipped.level), "--script",
             folder.file("blind.txt"), "--frames", std::to_string(blindFrames), "--report",
             folder.file("report.json")});
        ASSERT_EQ(run.exitCode, 0) << run.output;
        rapidjson::Document report;
        ASSERT_FALSE(
            report.Parse(testing_support::readFile(folder.file("report.json")).c_str()).HasParseError());
        EXPECT_STRNE(report["level"]["outcome"].GetString(), "won")
            << "a double jump every " << beat << " frames while holding right wins";
    }
}

INSTANTIATE_TEST_SUITE_P(AllLevels, BlindRun, testing::ValuesIn(levelsAfterTheFirst()),
                         [](const testing::TestParamInfo<ShippedLevel>& info) {
                             return "level_" + std::to_string(info.param.world + 1) + "_" +
                                    std::to_string(info.param.level + 1);
                         });
