// What a finished level stores, how a failed write catches up, and two copies on one store.
#include <gtest/gtest.h>

#include "game/progress/ProgressFixture.h"
#include "progress/Gamedata.h"
#include "support/FailingVfs.h"

namespace {

std::vector<uint8_t> record(std::initializer_list<int32_t> entries) {
    std::vector<uint8_t> bytes;
    for (int32_t entry : entries) {
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(entry >> shift));
    }
    return bytes;
}

class LevelEndTest : public ProgressTest {
protected:
    void SetUp() override {
        failing_vfs::set(failing_vfs::Fault::None);  // the store opens through it
        ProgressTest::SetUp();
        Gamedata::getInstance().loadData();
    }
    void TearDown() override { failing_vfs::set(failing_vfs::Fault::None); }
};

TEST_F(LevelEndTest, AWinStoresCoinsStarsFigureAndTheNextUnlockTogether) {
    Gamedata& data = Gamedata::getInstance();
    data.finishLevel({0, 3, true, 7, true, false, true, 2});
    EXPECT_EQ(store().getIntegerForKey(" player_cash"), 7);
    EXPECT_EQ(store().getIntegerForKey("player_id"), 2);
    EXPECT_EQ(stored("stars0"), record({0, 0, 0, 101}));
    // The last level of a world opens the next world.
    EXPECT_EQ(stored("unlocked_world"), record({1, 1, 0}));
    data.finishLevel({1, 0, true, 3, false, false, false, 1});
    EXPECT_EQ(stored("unlocked_level1"), record({1, 1, 0, 0, 0}));
    EXPECT_EQ(store().getIntegerForKey(" player_cash"), 10);
    // A loss stores the figure and nothing else.
    data.finishLevel({1, 1, false, 9, true, true, true, 0});
    EXPECT_EQ(store().getIntegerForKey(" player_cash"), 10);
    EXPECT_EQ(store().getIntegerForKey("player_id"), 0);
    EXPECT_EQ(stored("stars1"), record({0, 0, 0, 0, 0}));
}

TEST_F(LevelEndTest, AFailedWriteKeepsTheStateAndTheNextWriteCatchesUp) {
    Gamedata& data = Gamedata::getInstance();
    data.finishLevel({0, 0, true, 5, true, true, true, 1});
    {
        failing_vfs::Scoped full(failing_vfs::Fault::DiskFull);
        data.finishLevel({0, 1, true, 4, true, true, false, 2});
        EXPECT_FALSE(data.isSaved());
        EXPECT_EQ(data.getPlayerTotalCash(), 9);
        EXPECT_TRUE(data.isLevelUnlocked(0, 2));
        // All or nothing: the store still holds the first win only.
        EXPECT_EQ(store().getIntegerForKey(" player_cash"), 5);
        EXPECT_EQ(stored("stars0"), record({111, 0, 0, 0}));
        EXPECT_EQ(stored("unlocked_level0"), record({1, 1, 0, 0}));
        data.setRevive();
    }
    // The volume switch or any later change writes everything that was missed.
    data.setPlayerId(3);
    EXPECT_TRUE(data.isSaved());
    EXPECT_EQ(store().getIntegerForKey(" player_cash"), 9 - 20);
    EXPECT_EQ(store().getIntegerForKey("player_revive_cash"), 40);
    EXPECT_EQ(stored("stars0"), record({111, 110, 0, 0}));
    EXPECT_EQ(stored("unlocked_level0"), record({1, 1, 1, 0}));
}

// Another copy of the game pays itself coins in the meantime: neither copy's coins are lost.
TEST_F(LevelEndTest, CoinsOfAnotherCopyOnTheSameStoreAreKept) {
    Gamedata& data = Gamedata::getInstance();
    data.finishLevel({0, 0, true, 5, false, false, false, 0});
    engine::SettingsStore other(store().getPath());
    ASSERT_TRUE(other.setValues({{" player_cash", engine::SettingsStore::Addition{100}}}));
    data.finishLevel({0, 1, true, 4, false, false, false, 0});
    EXPECT_EQ(store().getIntegerForKey(" player_cash"), 109);
    EXPECT_EQ(data.getPlayerTotalCash(), 109);
}

// The other copy wins another level meanwhile: its stars and unlock stay, and show here.
TEST_F(LevelEndTest, StarsAndUnlocksOfAnotherCopyAreKept) {
    Gamedata& data = Gamedata::getInstance();
    engine::SettingsStore other(store().getPath());
    using Patch = engine::SettingsStore::Patch;
    ASSERT_TRUE(other.setValues({{"stars1", Patch{0, engine::Data(record({111})), engine::Data(record({0, 0, 0, 0, 0}))}},
                                 {"unlocked_level1", Patch{4, engine::Data(record({1})), engine::Data(record({1, 0, 0, 0, 0}))}}}));
    data.finishLevel({1, 2, true, 0, true, false, false, 0});
    EXPECT_EQ(stored("stars1"), record({111, 0, 100, 0, 0}));
    EXPECT_EQ(stored("unlocked_level1"), record({1, 1, 0, 1, 0}));
    EXPECT_TRUE(data.isLevelUnlocked(1, 1));
}

}  // namespace
