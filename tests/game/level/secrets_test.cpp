// Coins, hearts and bubbles a map marks secret are counted, and the run's report says how many
// of them were taken.
#include "game/level/LevelHarness.h"
#include "level/GameScene.h"
#include "level/LevelLaunch.h"
#include "objects/Player.h"

namespace {

// The secrets map is the arena with, in the player's start cell, a secret coin and a secret heart,
// and far to the right a secret coin and a coin marked "secret" false.
class SecretsTest : public LevelHarness {
protected:
    std::vector<std::string> searchPaths() const override {
        return {testing_support::fixture("secrets"), testing_support::fixture("game")};
    }
};

}  // namespace

TEST_F(SecretsTest, TakenSecretsAreCountedAndReported) {
    ASSERT_NE(start(1, 0), nullptr);
    step(10);
    EXPECT_EQ(scene->getSecretsTotal(), 3);
    // The coin under the player is taken; the heart waits, as a heart does at full life.
    EXPECT_EQ(scene->getSecretsFound(), 1);
    EXPECT_NE(levelReportMembers().find("\"secrets\": {\"found\": 1, \"total\": 3}"), std::string::npos)
        << levelReportMembers();

    player()->setPosition(engine::Vec2(608 + 16, 32 + 16));
    step(2);
    EXPECT_EQ(scene->getSecretsFound(), 2);
    player()->setPosition(engine::Vec2(640 + 16, 32 + 16));
    step(2);
    EXPECT_EQ(scene->getCoinsCollected(), 3);
    EXPECT_EQ(scene->getSecretsFound(), 2);
}

TEST_F(SecretsTest, ALevelWithoutSecretsReportsNone) {
    ASSERT_NE(start(0, 0), nullptr);
    step(2);
    EXPECT_EQ(scene->getSecretsTotal(), 0);
    EXPECT_EQ(levelReportMembers().find("\"secrets\""), std::string::npos) << levelReportMembers();
}
