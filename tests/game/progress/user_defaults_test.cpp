// The stored records' keys and defaults.
#include <gtest/gtest.h>

#include "game/progress/ProgressFixture.h"
#include "progress/UserDefaults.h"

TEST_F(ProgressTest, CashKeyBeginsWithABlank) {
    UserDefaults::saveCashToUserdefaults(15);
    EXPECT_EQ(UserDefaults::getTotalCashFromUserdefaults(0), 15);
    // Read straight from the store, because saving and loading through UserDefaults would agree
    // under any key. Cash already saved is found only under the key with the blank, so the blank
    // is part of the stored format.
    EXPECT_EQ(store().getIntegerForKey(" player_cash", 0), 15);
    EXPECT_FALSE(store().hasKey("player_cash"));
}

TEST_F(ProgressTest, IntegerRecordsAndTheirFallbacks) {
    // Nothing is stored yet, so the argument itself comes back.
    EXPECT_EQ(UserDefaults::getPlayerIdFromUserdefaults(3), 3);
    EXPECT_EQ(UserDefaults::getReviveCashFromUserdefaults(20), 20);
    UserDefaults::savePlayerToUserdefaults(2);
    UserDefaults::saveReviveCashToUserdefaults(80);
    EXPECT_EQ(store().getIntegerForKey("player_id", 0), 2);
    EXPECT_EQ(store().getIntegerForKey("player_revive_cash", 0), 80);
}

TEST_F(ProgressTest, AudioSwitchesKeepTheCallersDefaultsUntilStored) {
    bool fx = true, music = true;
    // Both arguments are read and written: the caller's values go in as defaults and are replaced
    // only by a stored switch. The call is repeated with fx false to show that the value left
    // alone is the caller's, not a fixed true.
    UserDefaults::getAudioFromUserdefaults(fx, music);
    EXPECT_TRUE(fx);
    EXPECT_TRUE(music);
    fx = false;
    UserDefaults::getAudioFromUserdefaults(fx, music);
    EXPECT_FALSE(fx);
    EXPECT_TRUE(music);
    UserDefaults::saveAudioFxToUserdefaults(true);
    UserDefaults::saveMusicFxToUserdefaults(false);
    UserDefaults::getAudioFromUserdefaults(fx, music);
    EXPECT_TRUE(fx);
    EXPECT_FALSE(music);
    // Each fallback is the opposite of the stored value, so a missing key fails the check.
    EXPECT_TRUE(store().getBoolForKey("sound_fx", false));
    EXPECT_FALSE(store().getBoolForKey("sound_music", true));
}

TEST_F(ProgressTest, BlobsReadBackOrGiveACopyOfTheFallback) {
    engine::Data fallback = blob({1, 2, 3});
    EXPECT_EQ(UserDefaults::readDataFromUserdefaults("stars7", fallback), fallback);
    // Five bytes against a fallback of three, so the length must come from the store as well.
    UserDefaults::writeDataToUserdefaults("stars7", blob({4, 5, 6, 7, 8}));
    EXPECT_EQ(UserDefaults::readDataFromUserdefaults("stars7", fallback), blob({4, 5, 6, 7, 8}));
    UserDefaults::reset();  // closes the store; nothing is lost
    EXPECT_EQ(UserDefaults::readDataFromUserdefaults("stars7", fallback), blob({4, 5, 6, 7, 8}));
}
