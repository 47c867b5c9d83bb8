// The whole way through the game as a player takes it: `leapling --headless` on the shipped
// resources from the boot scene through the menus into the first level and back, by mouse and by
// keyboard alone, with input scripts and the run report.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <sstream>
#include <string>

#include "e2e/RunLeapling.h"
#include "support/TestSupport.h"

namespace {

// The boot scene waits 180 frames and the main scene then slides its page in; keys or clicks go
// play -> world 0 -> level 0, each after the page's slide or fade, the last one at frame 330.
// The level's card hands over at this frame, where the level's own frame 0 falls.
constexpr int levelStart = 575;
const char* const keysToFirstLevel =
    "200 key-down enter\n201 key-up enter\n"
    "270 key-down enter\n271 key-up enter\n"
    "330 key-down enter\n331 key-up enter\n";

// The designer's winning input of the first level (written for --level 0:0 on the default
// window), moved to where the level starts after the menus; its own quit line is dropped.
std::string winningInput(int lastFrame) {
    std::istringstream lines(
        testing_support::readFile(std::string(LEAPLING_RESOURCES) + "/../content/levels/level_1_1.win.txt"));
    std::string moved;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        int frame = 0;
        std::string event;
        if (line.empty() || line[0] == '#' || !(fields >> frame >> event) || event == "quit") continue;
        if (frame > lastFrame) break;
        moved += std::to_string(frame + levelStart) + " " + event +
                 line.substr(line.find(event) + event.size()) + "\n";
    }
    return moved;
}

struct PlayRun {
    int exitCode = -1;
    rapidjson::Document report;
};

PlayRun play(const std::string& script) {
    testing_support::TempDir folder;
    testing_support::writeFile(folder.file("script.txt"), script);
    PlayRun run;
    run.exitCode = testing_support::runLeapling(
                       {"--headless", "--resources", LEAPLING_RESOURCES, "--data-dir", folder.path().string(),
                        "--script", folder.file("script.txt"), "--report", folder.file("report.json")})
                       .exitCode;
    run.report.Parse(testing_support::readFile(folder.file("report.json")).c_str());
    return run;
}

// A click (touch down at frame `down`, up at `up`) on the tile of world or level `index` that the
// level select shows once `script` has run: the run report tells where the tile stands, so the
// click finds it however many worlds and levels there are.
std::string clickOnTile(const std::string& script, int down, int up, int index) {
    const PlayRun before = play(script + std::to_string(down) + " quit\n");
    if (!before.report.IsObject() || !before.report.HasMember("menu")) return {};
    for (const auto& tile : before.report["menu"]["tiles"].GetArray()) {
        if (tile["index"].GetInt() != index) continue;
        const std::string at =
            std::to_string(tile["x"].GetDouble()) + " " + std::to_string(tile["y"].GetDouble());
        return std::to_string(down) + " touch-down 1 " + at + "\n" + std::to_string(up) + " touch-up 1 " +
               at + "\n";
    }
    return {};
}

// The way into the first level by mouse: play, the first world's tile, the first level's tile.
std::string clicksToFirstLevel() {
    const std::string play = "250 touch-down 1 0.5 0.5\n252 touch-up 1 0.5 0.5\n";
    const std::string world = clickOnTile(play, 305, 307, 0);
    const std::string level = clickOnTile(play + world, 330, 331, 0);
    EXPECT_FALSE(world.empty() || level.empty()) << "no tile of the first world or level on the screen";
    return play + world + level;
}

}  // namespace

TEST(MenusPlay, ByMouseIntoTheFirstLevelWinningItAndBackToItsLevelSelect) {
    // After the win, "main menu", the end panel's last button, stands at 0.72 of the height.
    const PlayRun run = play(clicksToFirstLevel() + winningInput(100000) +
                             "2110 touch-down 1 0.5 0.72\n2112 touch-up 1 0.5 0.72\n2200 quit\n");
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_TRUE(run.report.IsObject());
    EXPECT_STREQ(run.report["scene"].GetString(), "main");
    EXPECT_STREQ(run.report["menu"]["page"].GetString(), "level select");
    EXPECT_EQ(run.report["menu"]["levelSelectPage"].GetInt(), 0);
    const auto& progress = run.report["progress"];
    EXPECT_EQ(progress["unlockedLevels"]["0"][1].GetInt(), 1);
    EXPECT_EQ(progress["unlockedLevels"]["0"][2].GetInt(), 0);
    EXPECT_EQ(progress["stars"]["0"][0].GetInt(), 111);
}

TEST(MenusPlay, FallingWithoutMoneyEndsTheLevelLost) {
    // Only the first jump: the walk then drops into the gap.
    const PlayRun run = play(std::string(keysToFirstLevel) + winningInput(440) + "1500 quit\n");
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_TRUE(run.report.IsObject());
    EXPECT_STREQ(run.report["level"]["outcome"].GetString(), "lost");
    EXPECT_STREQ(run.report["popup"].GetString(), "level lost");
    EXPECT_EQ(run.report["progress"]["cash"].GetInt(), 0);
}

TEST(MenusPlay, FallingWithASharingRewardBuysARevive) {
    // On the main view, down selects the first sharing target: its reward pays the first revive.
    const std::string share =
        "190 key-down down\n191 key-up down\n192 key-down enter\n193 key-up enter\n"
        "195 key-down up\n196 key-up up\n";
    const std::string fallen = std::string(keysToFirstLevel) + winningInput(440);
    // The offer stands once the player has fallen; Enter takes "revive", its first button.
    const PlayRun revived = play(share + fallen + "1500 key-down enter\n1501 key-up enter\n1560 quit\n");
    ASSERT_EQ(revived.exitCode, 0);
    ASSERT_TRUE(revived.report.IsObject());
    EXPECT_TRUE(revived.report["popup"].IsNull());
    EXPECT_STREQ(revived.report["level"]["outcome"].GetString(), "playing");
    EXPECT_FALSE(revived.report["level"]["paused"].GetBool());
    EXPECT_EQ(revived.report["progress"]["cash"].GetInt(), 0);
    EXPECT_EQ(revived.report["progress"]["reviveCash"].GetInt(), 40);
}

TEST(MenusPlay, TheReportNamesTheBootSceneAndADirectLevelStartsWithoutItsCard) {
    const PlayRun boot = play("10 quit\n");
    ASSERT_TRUE(boot.report.IsObject());
    EXPECT_STREQ(boot.report["scene"].GetString(), "boot");
    EXPECT_FALSE(boot.report.HasMember("menu"));

    testing_support::TempDir folder;
    ASSERT_EQ(testing_support::runLeapling({"--headless", "--resources", LEAPLING_RESOURCES, "--data-dir",
                                            folder.path().string(), "--level", "0:0", "--frames", "5",
                                            "--report", folder.file("report.json")})
                  .exitCode,
              0);
    rapidjson::Document level;
    level.Parse(testing_support::readFile(folder.file("report.json")).c_str());
    ASSERT_TRUE(level.IsObject());
    EXPECT_TRUE(level["popup"].IsNull());
    EXPECT_FALSE(level["level"]["paused"].GetBool());
}
