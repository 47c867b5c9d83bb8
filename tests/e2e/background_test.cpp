// Going to the background during a level: the level's handler runs once (it opens the pause
// popup) and coming back does not call it again, so the level stays paused.
#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include "e2e/RunLeapling.h"
#include "support/TestSupport.h"

namespace {

// What the test reads from a report; the defaults stand when the report lacks a value.
struct LevelState {
    bool paused = false;
    std::string popup;
};

// Plays level 0:0 with the script and reads the state from the report, which has to happen before
// the temporary folder goes at the end of the function.
LevelState playFirstLevel(const std::string& script) {
    testing_support::TempDir dir;
    testing_support::writeFile(dir.file("script.txt"), script);
    testing_support::ProgramResult result = testing_support::runLeapling(
        {"--headless", "--resources", LEAPLING_RESOURCES, "--data-dir", dir.path().string(), "--level", "0:0",
         "--script", dir.file("script.txt"), "--report", dir.file("report.json")});
    EXPECT_EQ(result.exitCode, 0) << result.output;
    rapidjson::Document report;
    report.Parse(testing_support::readFile(dir.file("report.json")).c_str());
    LevelState state;
    // An empty or malformed report is no JSON object and ends here, because RapidJSON's operator[]
    // must not be used for a member that is absent.
    if (!report.IsObject() || !report.HasMember("level") || !report["level"].IsObject()) {
        ADD_FAILURE() << "no level in the report: " << result.output;
        return state;
    }
    const auto& level = report["level"];
    state.paused = level.HasMember("paused") && level["paused"].IsBool() && level["paused"].GetBool();
    if (report.HasMember("popup") && report["popup"].IsString()) state.popup = report["popup"].GetString();
    return state;
}

}  // namespace

TEST(Background, DuringALevelPausesItOnceAndTheForegroundLeavesItPaused) {
    // The control run: it shows that the level is not paused by itself at frame 60.
    LevelState undisturbed = playFirstLevel("60 quit\n");
    EXPECT_FALSE(undisturbed.paused);

    // Twenty frames pass between the return and the end, time in which an unwanted resume would
    // show.
    LevelState interrupted = playFirstLevel("30 background\n40 foreground\n60 quit\n");
    EXPECT_TRUE(interrupted.paused);
    EXPECT_EQ(interrupted.popup, "pause");
}
