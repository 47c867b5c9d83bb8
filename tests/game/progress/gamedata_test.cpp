// Gamedata against the real settings store: fresh state, star codes, blob layout, revives.
#include <gtest/gtest.h>

#include <climits>

#include "game/progress/ProgressFixture.h"
#include "progress/Gamedata.h"
#include "progress/UserDefaults.h"

namespace {

// Reads one level's stars and compares all three. getStarsForLevel writes only the outputs of
// earned stars, so preset is what the others keep: 0 reads as unearned, while 7 shows that the
// output was not touched.
void expectStars(Gamedata& data, int world, int level, int first, int second, int third, int preset = 0) {
    int a = preset, b = preset, c = preset;
    data.getStarsForLevel(world, level, a, b, c);
    EXPECT_EQ(a, first);
    EXPECT_EQ(b, second);
    EXPECT_EQ(c, third);
}

}  // namespace

TEST_F(ProgressTest, FreshInstall) {
    Gamedata& data = Gamedata::getInstance();
    // The store is empty, so the values checked below are the starting ones.
    data.loadData();
    EXPECT_TRUE(data.isWorldUnlocked(0));
    EXPECT_FALSE(data.isWorldUnlocked(1));
    EXPECT_FALSE(data.isWorldUnlocked(2));
    // The first level is open even in a locked world, so opening a world later needs no level
    // unlock of its own.
    for (int world = 0; world < 3; ++world) EXPECT_TRUE(data.isLevelUnlocked(world, 0)) << world;
    EXPECT_FALSE(data.isLevelUnlocked(0, 1));
    EXPECT_FALSE(data.isLevelUnlocked(2, 4));
    expectStars(data, 0, 0, 0, 0, 0);
    EXPECT_EQ(data.getPlayerTotalCash(), 0);
    EXPECT_EQ(data.getPlayerReviveCash(), 20);
    EXPECT_EQ(data.getPlayerId(), 0);
    EXPECT_TRUE(data.getAudioFxEnabled());
    EXPECT_TRUE(data.getMusicEnabled());
    EXPECT_FALSE(data.getSharingReward("share_a"));
    // A title outside the configuration reads as not rewarded instead of failing.
    EXPECT_FALSE(data.getSharingReward("not configured"));
    // World 1 has five levels, and each has an entry whether it is unlocked or not.
    EXPECT_EQ(data.getUnlockedLevels().at(1).size(), 5u);
}

TEST_F(ProgressTest, StarCodesReplaceEachOtherAndAreStoredAtOnce) {
    Gamedata& data = Gamedata::getInstance();
    data.setStarMap(0, 2, true, false, true);
    expectStars(data, 0, 2, 1, 0, 1);
    // Four levels at four bytes each, lowest byte first: level 2 starts at byte 2 * 4 = 8, and its
    // code 101 means the first and third star.
    EXPECT_EQ(stored("stars0"), (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0, 0, 101, 0, 0, 0, 0, 0, 0, 0}));
    data.setStarMap(0, 2, false, false, true);  // a worse win lowers the code
    // 101 becomes 1: the newer result replaces the code rather than adding to it.
    EXPECT_EQ(data.getStarMap().at(0)[2], 1);
    data.setStarMap(1, 0, true, true, true);
    expectStars(data, 1, 0, 1, 1, 1);
    // Outputs of unearned stars are left alone.
    expectStars(data, 0, 3, 7, 7, 7, 7);
    // Places outside the catalogue are ignored.
    data.setStarMap(0, 4, true, true, true);
    // Both calls are one past the end: world 0 has levels 0 to 3, and the worlds run from 0 to 2.
    data.setStarMap(3, 0, true, true, true);
    expectStars(data, 0, 4, 0, 0, 0);
    EXPECT_FALSE(store().hasKey("stars3"));
}

TEST_F(ProgressTest, UnlockRecordsHaveTheExactByteLayout) {
    Gamedata& data = Gamedata::getInstance();
    data.unlockLevel(0, 1, 1);
    data.unlockLevel(0, 2, 1);
    // World 0 has four levels, the first three unlocked.
    EXPECT_EQ(stored("unlocked_level0"),
              (std::vector<uint8_t>{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
    // Only the record that changed is written.
    EXPECT_FALSE(store().hasKey("unlocked_level2"));
    data.unlockWorld(1, 1);
    EXPECT_EQ(stored("unlocked_world"), (std::vector<uint8_t>{1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(data.isWorldUnlocked(1));
    // Only the value 1 counts as unlocked.
    data.unlockLevel(1, 3, 2);
    EXPECT_FALSE(data.isLevelUnlocked(1, 3));
    // Level 3 starts at byte 3 * 4 = 12. The value is stored as given, although only 1 unlocks.
    EXPECT_EQ(stored("unlocked_level1")[12], 2);
    // Unlocking past the last world is ignored rather than written past the table.
    data.unlockWorld(3, 1);
    // Three worlds at four bytes each; a fourth entry would make it 16.
    EXPECT_EQ(stored("unlocked_world").size(), 12u);
}

TEST_F(ProgressTest, ReviveLowersTheCashAndRaisesThePriceAndStoresBoth) {
    Gamedata& data = Gamedata::getInstance();
    // The price starts at 20 and doubles: 50 - 20 = 30 and the price is 40, then 100 - 40 = 60 and
    // the price is 80.
    data.setPlayerTotalCash(50);
    data.setRevive();
    EXPECT_EQ(data.getPlayerTotalCash(), 30);
    EXPECT_EQ(data.getPlayerReviveCash(), 40);
    EXPECT_EQ(store().getIntegerForKey("player_revive_cash", 0), 40);
    // Written at once: quitting now must not hand the 20 back.
    EXPECT_EQ(store().getIntegerForKey(" player_cash", 0), 30);
    data.setPlayerTotalCash(100);
    data.setRevive();
    EXPECT_EQ(data.getPlayerTotalCash(), 60);
    EXPECT_EQ(data.getPlayerReviveCash(), 80);
}

TEST_F(ProgressTest, RevivePriceStopsAtTheLargestIntInsteadOfWrapping) {
    // Doubling 2^30 gives 2^31, one more than the largest int, so the first revive already reaches
    // the limit and the second must stay there.
    store().setIntegerForKey("player_revive_cash", 1 << 30);
    Gamedata& data = Gamedata::getInstance();
    data.loadData();
    data.setRevive();
    data.setRevive();
    EXPECT_EQ(data.getPlayerReviveCash(), INT_MAX);
    // setRevive takes the price whatever the cash is, so a balance that began at 0 ends below it.
    EXPECT_LT(data.getPlayerTotalCash(), 0);
}

TEST_F(ProgressTest, SharingRewardsAreKeptPerConfiguredTitle) {
    Gamedata& data = Gamedata::getInstance();
    data.loadData();
    data.setSharingReward("share_a");
    EXPECT_TRUE(data.getSharingReward("share_a"));
    // The key is the title with "rewards" in front.
    EXPECT_TRUE(store().getBoolForKey("rewardsshare_a", false));
    UserDefaults::saveSharingRewardsToUserdefaults("gone");
    std::map<std::string, bool> rewards = UserDefaults::getSharingRewardsFromUserdefaults();
    // Reading back covers the configured titles only, so "gone" does not appear, and share_b is
    // listed as false.
    EXPECT_EQ(rewards, (std::map<std::string, bool>{{"share_a", true}, {"share_b", false}}));
}

// Does without ProgressTest, whose SetUp reads the catalogue first. Here Gamedata is used before
// parseWorldJSON, so its tables start empty and loadData has to size them.
TEST(ProgressLateCatalogue, LoadDataGrowsTablesMadeBeforeTheCatalogueWasRead) {
    testing_support::TempDir folder;
    engine::SettingsStore::setPath(folder.file("settings.db"));
    engine::FileUtils::getInstance().setSearchPaths({testing_support::fixture("progress")});
    Gamedata& data = Gamedata::getInstance();
    EXPECT_TRUE(data.getUnlockedWorlds().empty());
    GameConfig::getInstance().parseWorldJSON();
    data.loadData();
    EXPECT_EQ(data.getUnlockedWorlds(), (std::vector<int32_t>{1, 0, 0}));
    EXPECT_TRUE(data.isLevelUnlocked(2, 0));
    EXPECT_EQ(data.getStarMap().at(1).size(), 5u);
    // Level 1 had no entry before the catalogue was read, so this unlock shows that the grown
    // tables can be written as well as read.
    data.unlockLevel(2, 1, 1);
    EXPECT_TRUE(data.isLevelUnlocked(2, 1));
}
