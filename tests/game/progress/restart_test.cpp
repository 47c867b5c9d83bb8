// Progress written by one process is what the next process loads.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "game/progress/ProgressFixture.h"
#include "progress/Gamedata.h"
#include "progress/UserDefaults.h"

namespace {

// Plays a short session in a child process that then ends without any clean-up.
void playInChildProcess(const testing_support::TempDir& folder) {
    // The child works on its own copy of the process memory, so the singletons it builds here do
    // not exist in the parent. The parent's first Gamedata is built after the child has ended, and
    // the file in the shared folder is the only way across.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        engine::SettingsStore::setPath(folder.file("settings.db"));
        engine::FileUtils::getInstance().setSearchPaths({testing_support::fixture("progress")});
        GameConfig::getInstance().parseWorldJSON();
        Gamedata& data = Gamedata::getInstance();
        data.loadData();
        data.unlockLevel(0, 1, 1);
        data.unlockWorld(1, 1);
        data.setStarMap(1, 3, true, true, false);
        data.setPlayerTotalCash(70);
        // The parent reads back 50 cash and a revive cash of 40, so this call takes 20 from the 70
        // set above. It has to follow that line.
        data.setRevive();
        data.setPlayerId(2);
        data.setSharingReward("share_b");
        UserDefaults::saveMusicFxToUserdefaults(false);
        // _exit runs no atexit handlers and no static destructors, so only what the setters have
        // already written can reach the parent.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // WEXITSTATUS means something only once WIFEXITED holds, hence the order. A child killed by a
    // signal fails here too.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace

TEST(ProgressRestart, EverythingSurvivesTheEndOfTheProcess) {
    testing_support::TempDir folder;
    playInChildProcess(folder);

    engine::SettingsStore::setPath(folder.file("settings.db"));
    engine::FileUtils::getInstance().setSearchPaths({testing_support::fixture("progress")});
    GameConfig::getInstance().parseWorldJSON();
    Gamedata& data = Gamedata::getInstance();
    EXPECT_FALSE(data.getMusicEnabled());  // the switches are read at construction
    data.loadData();
    EXPECT_TRUE(data.isLevelUnlocked(0, 1));
    EXPECT_FALSE(data.isLevelUnlocked(0, 2));
    EXPECT_TRUE(data.isWorldUnlocked(1));
    int first = 0, second = 0, third = 0;
    data.getStarsForLevel(1, 3, first, second, third);
    // Packs the three stars into decimal digits: the child stored true, true, false, which gives
    // 100 + 10 + 0 = 110.
    EXPECT_EQ(first * 100 + second * 10 + third, 110);
    EXPECT_EQ(data.getPlayerTotalCash(), 50);
    EXPECT_EQ(data.getPlayerReviveCash(), 40);
    EXPECT_EQ(data.getPlayerId(), 2);
    EXPECT_TRUE(data.getSharingReward("share_b"));
    EXPECT_FALSE(data.getSharingReward("share_a"));
}
