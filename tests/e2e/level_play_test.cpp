// `leapling --headless --level W:L --script FILE --report OUT` on the fixture content.
#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "support/TestSupport.h"

namespace {

struct LevelRun {
    int exitCode = -1;
    std::string report;
};

// Runs one level with a script in a fresh progress folder; 480 x 320 makes the tile unit 32.
LevelRun runLevel(const std::string& level, const std::string& script) {
    testing_support::TempDir folder;
    testing_support::writeFile(folder.file("script.txt"), script);
    const std::string command = std::string(LEAPLING_BINARY) + " --headless --window 480x320 --resources '" +
                                testing_support::fixture("game") + "' --data-dir '" + folder.path().string() +
                                "' --level " + level + " --script '" + folder.file("script.txt") +
                                "' --report '" + folder.file("report.json") + "' 2>/dev/null";
    LevelRun run;
    const int status = std::system(command.c_str());
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.report = testing_support::readFile(folder.file("report.json"));
    return run;
}

// Walking left from the start takes the coin, then reaches the finish: by key, or by holding
// the left touch band (a mouse click on the desktop).
const char* const winningScripts[] = {"10 key-down left\n300 quit\n", "10 touch-down 1 0.05 0.5\n300 quit\n"};
// Walking right drops the player through the gap in the floor.
const char* const fallingScript = "10 key-down right\n300 quit\n";

}  // namespace

TEST(LevelPlay, WalkingToTheFinishWinsAndSavesTheCoinAndTheStars) {
    for (const char* script : winningScripts) {
        SCOPED_TRACE(script);
        const LevelRun run = runLevel("0:0", script);
        ASSERT_EQ(run.exitCode, 0);
        rapidjson::Document report;
        ASSERT_FALSE(report.Parse(run.report.c_str()).HasParseError()) << run.report;
        EXPECT_STREQ(report["scene"].GetString(), "level");
        const auto& level = report["level"];
        EXPECT_STREQ(level["outcome"].GetString(), "won");
        EXPECT_TRUE(level["paused"].GetBool());
        EXPECT_EQ(level["coins"][0].GetInt(), 1);
        EXPECT_EQ(level["coins"][1].GetInt(), 1);
        EXPECT_EQ(level["enemies"][0].GetInt(), 0);
        EXPECT_EQ(level["enemies"][1].GetInt(), 1);
        EXPECT_EQ(level["player"]["life"].GetInt(), 3);
        const auto& progress = report["progress"];
        EXPECT_EQ(progress["cash"].GetInt(), 1);
        // All money and no life lost, but the walker still stands: first and third star.
        EXPECT_EQ(progress["stars"]["0"][0].GetInt(), 101);
    }
}

TEST(LevelPlay, WalkingIntoTheGapLosesTheLevel) {
    const LevelRun run = runLevel("0:0", fallingScript);
    ASSERT_EQ(run.exitCode, 0);
    rapidjson::Document report;
    ASSERT_FALSE(report.Parse(run.report.c_str()).HasParseError()) << run.report;
    const auto& level = report["level"];
    EXPECT_STREQ(level["outcome"].GetString(), "lost");
    EXPECT_LE(level["player"]["y"].GetDouble(), 0.0);
    EXPECT_GT(level["player"]["x"].GetDouble(), 384.0);  // the gap starts at column 12
    EXPECT_EQ(report["progress"]["cash"].GetInt(), 0);
    EXPECT_EQ(report["progress"]["stars"]["0"][0].GetInt(), 0);
}

TEST(LevelPlay, TheSameScriptGivesTheSameReport) {
    const std::string script =
        "5 key-down right\n40 key-down up\n41 key-up up\n60 key-down up\n"
        "90 key-up right\n95 key-down a\n150 key-up a\n200 quit\n";
    const LevelRun first = runLevel("1:0", script);
    const LevelRun second = runLevel("1:0", script);
    ASSERT_EQ(first.exitCode, 0);
    EXPECT_FALSE(first.report.empty());
    EXPECT_EQ(first.report, second.report);
}

TEST(LevelPlay, ALevelThatCannotBePlayedEndsTheLaunchWithExitCodeOne) {
    for (const char* level : {"1:1", "1:4", "1:9", "7:0"}) {
        EXPECT_EQ(runLevel(level, "5 quit\n").exitCode, 1) << level;
    }
}
