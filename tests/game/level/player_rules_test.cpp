// The rules around the player through a running arena: hits and their protection, figure
// changes, falling out, the revive and the end of a level.
#include <limits>

#include "engine/base/RefPtr.h"
#include "engine/platform/Director.h"
#include "game/level/LevelHarness.h"
#include "level/GameScene.h"
#include "objects/AnimationHelper.h"
#include "objects/Bullet.h"
#include "objects/Enemy.h"
#include "objects/Player.h"
#include "objects/Upgrade.h"
#include "progress/Gamedata.h"

using PlayerRulesTest = LevelHarness;

// Drives a running level through its rules on life, figures, money and the end of play, and reads
// the results back from the player, the scene and Gamedata. Every test begins with start(),
// advances whole frames with step() and either calls a scene callback directly or puts an object
// in the player's way with place() and lets the loop find the contact. A figure change puts in a
// fresh clone, so player() is asked again after it instead of being kept in a pointer. Cash a test
// relies on is set in Gamedata before the level starts.
TEST_F(PlayerRulesTest, TwoHitsWithinFiftyFiveFramesCostOneLife) {
    ASSERT_NE(start(), nullptr);
    scene->playerHitByEnemyCallback();
    EXPECT_EQ(player()->getLife(), 2);
    EXPECT_EQ(player()->getHit(), 55);
    // After 54 frames one protected frame is left (55 - 54 = 1), so the second hit changes
    // nothing. One more step uses it up and the third hit counts, taking life from 2 to 1.
    step(54);
    scene->playerHitByEnemyCallback();
    EXPECT_EQ(player()->getLife(), 2);
    step(1);
    scene->playerHitByEnemyCallback();
    EXPECT_EQ(player()->getLife(), 1);
}

TEST_F(PlayerRulesTest, AnUpgradedFigureFallsBackToFigureZeroUnprotected) {
    ASSERT_NE(start(), nullptr);
    scene->playerHitByEnemyCallback();
    // Sixty frames outlast the 55 of protection. Life stands at 2 here, so the 3 read after the
    // upgrade shows that the old figure's loss is not carried over.
    step(60);
    scene->upgradePlayer(2);
    ASSERT_EQ(player()->getId(), 2);
    EXPECT_EQ(player()->getLife(), 3);  // a fresh clone starts with the configured life

    scene->playerHitByEnemyCallback();
    EXPECT_EQ(player()->getId(), 0);
    EXPECT_EQ(player()->getLife(), 3);
    // The fallback costs the figure but no life, and it gives no protection: with the counter at
    // 0, a hit in the very same frame takes life from 3 to 2.
    EXPECT_EQ(player()->getHit(), 0);
    scene->playerHitByEnemyCallback();
    EXPECT_EQ(player()->getLife(), 2);
}

TEST_F(PlayerRulesTest, AFigureChangeTakesTheOldFigureBulletsAway) {
    ASSERT_NE(start(), nullptr);
    scene->upgradePlayer(1);
    ASSERT_EQ(player()->getAmmoVector().size(), 1u);
    // The reference keeps the bullet alive once the figure change drops it, so its parent can
    // still be read afterwards.
    const engine::RefPtr<Bullet> bullet(player()->getAmmoVector()[0]);
    ASSERT_EQ(bullet->getParent(), scene->getGameLayer());
    player()->prepareToShoot();
    step(2);  // in flight when the figure changes
    scene->upgradePlayer(0);
    EXPECT_EQ(bullet->getParent(), nullptr);
    // Two more frames run the loop with the new figure after the old figure's bullet has left the
    // layer.
    step(2);
    EXPECT_EQ(player()->getId(), 0);
}

TEST_F(PlayerRulesTest, AFigureUpgradeWithoutAPrototypeIsIgnored) {
    ASSERT_NE(start(), nullptr);
    step(5);
    // The point (100, 32) overlaps the player where it stands after the start, so the pickup is
    // touched without moving anyone.
    place("bad_power", 100, 32);
    step(2);
    EXPECT_EQ(player()->getId(), 0);
    EXPECT_EQ(scene->getOutcome(), GameScene::OutcomeEnum::PLAYING);
}

TEST_F(PlayerRulesTest, ALifeUpgradeAtFullLifeStaysForLater) {
    ASSERT_NE(start(), nullptr);
    step(5);
    // place() hands back a plain GameObject pointer. The static cast is unchecked, so the named
    // prototype really has to be an Upgrade.
    auto* life = static_cast<Upgrade*>(place("life", 100, 32));
    step(3);
    EXPECT_TRUE(life->isVisible());
    EXPECT_FALSE(life->getDisabled());
    EXPECT_EQ(player()->getLife(), 3);

    // The heart still lies under the player, so a single frame after the loss is enough to take
    // it: 2 + 1 = 3, and only now is it disabled.
    player()->setLife(2);
    step(1);
    EXPECT_EQ(player()->getLife(), 3);
    EXPECT_TRUE(life->getDisabled());
}

TEST_F(PlayerRulesTest, CoinsCountOnePerPickup) {
    ASSERT_NE(start(), nullptr);
    step(5);
    place("coin", 100, 32);
    step(2);
    EXPECT_EQ(scene->getCoinsCollected(), 1);
}

TEST_F(PlayerRulesTest, TheFinishWinsTheLevelAndSavesItsStars) {
    struct Case {
        bool loseALife;
        // The three stars as decimal digits, first star in the hundreds: 1 * 100 + 1 * 10 + 0 =
        // 110 means the third star was missed.
        int starCode;
    };
    // The arena places no coins and no enemies: 0 of 0 earns the first two stars.
    for (const Case c : {Case{false, 111}, Case{true, 110}}) {
        SCOPED_TRACE(c.starCode);
        ASSERT_NE(start(), nullptr);
        step(5);
        // One lost life, from 3 to 2, is enough to cost the third star.
        if (c.loseALife) scene->playerHitByEnemyCallback();
        place("finish", 100, 32);
        step(2);
        EXPECT_EQ(scene->getOutcome(), GameScene::OutcomeEnum::WON);
        EXPECT_TRUE(scene->isPaused());
        int first = 0, second = 0, third = 0;
        Gamedata::getInstance().getStarsForLevel(1, 0, first, second, third);
        EXPECT_EQ(first * 100 + second * 10 + third, c.starCode);
        // The loop starts another level within the same test, so the director is cleared before
        // the next pass.
        engine::Director::getInstance().reset();
    }
}

TEST_F(PlayerRulesTest, TheFigureTheLevelEndsWithIsSaved) {
    ASSERT_NE(start(), nullptr);
    scene->upgradePlayer(1);
    // The level is lost here, which shows that saving the figure does not depend on winning.
    scene->gameOverCallback(false);
    EXPECT_EQ(Gamedata::getInstance().getPlayerId(), 1);
}

TEST_F(PlayerRulesTest, TheFinishCountsOnce) {
    Gamedata::getInstance().setPlayerTotalCash(5);
    ASSERT_NE(start(0, 0), nullptr);
    step(5);
    scene->increaseMoney();
    scene->gameOverCallback(true);
    // The second call must add nothing: 5 saved plus 1 collected is 6, while counting the coin
    // twice would give 7.
    scene->gameOverCallback(true);
    EXPECT_EQ(Gamedata::getInstance().getPlayerTotalCash(), 6);
}

TEST_F(PlayerRulesTest, WinningWithTheMostMoneyKeepsItInsteadOfWrapping) {
    const int most = std::numeric_limits<int>::max();
    Gamedata::getInstance().setPlayerTotalCash(most - 1);
    ASSERT_NE(start(0, 0), nullptr);
    step(5);
    // Two coins on top of most - 1 would be most + 1, one more than an int holds. The total has to
    // stop at most.
    scene->increaseMoney();
    scene->increaseMoney();
    scene->gameOverCallback(true);
    EXPECT_EQ(Gamedata::getInstance().getPlayerTotalCash(), most);
    // Reading the data back in shows that the capped total was also what got stored, not just what
    // was held in memory.
    Gamedata::getInstance().loadData();
    EXPECT_EQ(Gamedata::getInstance().getPlayerTotalCash(), most);
}

TEST_F(PlayerRulesTest, FallingOutWithoutMoneyLosesTheLevel) {
    ASSERT_NE(start(), nullptr);
    step(5);
    // One point below the bottom edge is already out, and the next frame notices it.
    player()->setPosition(engine::Vec2(300, -1));
    step(1);
    // The level holds still while the death plays; only then is the level lost.
    EXPECT_TRUE(scene->isPaused());
    EXPECT_EQ(scene->getOutcome(), GameScene::OutcomeEnum::PLAYING);
    EXPECT_EQ(player()->getAnimationTag(), AnimationHelper::DEATH_RIGHT);
    step(testing_support::framesForADeath);
    EXPECT_EQ(scene->getOutcome(), GameScene::OutcomeEnum::LOST);
    EXPECT_TRUE(scene->isPaused());
}

TEST_F(PlayerRulesTest, FallingOutWithMoneyOffersARevive) {
    // The revive costs 20, as the 10 left at the end shows (30 - 20), and buying it raises the
    // price of the next one to 40.
    Gamedata::getInstance().setPlayerTotalCash(30);
    ASSERT_NE(start(), nullptr);
    step(20);  // standing on the floor: the last ground position is known
    const engine::Vec2 ground = player()->getLastGroundPosition();
    // The hit brings life down to 2, so that the 3 after the revive proves a refill.
    scene->playerHitByEnemyCallback();
    player()->setPosition(engine::Vec2(300, -1));
    // One frame to notice the fall, then the whole death. The level counts as lost even though the
    // money for a revive is there, until that revive is bought.
    step(1 + testing_support::framesForADeath);
    EXPECT_EQ(scene->getOutcome(), GameScene::OutcomeEnum::LOST);

    scene->resumeSceneCallback(GameScene::REVIVE_BOUGHT);
    EXPECT_EQ(scene->getOutcome(), GameScene::OutcomeEnum::PLAYING);
    EXPECT_FALSE(scene->isPaused());
    EXPECT_EQ(player()->getPosition(), ground);
    EXPECT_EQ(player()->getLife(), 3);
    // A revive protects for 40 frames, fewer than the 55 after a hit. No frame has run since, so
    // the counter still has its full value.
    EXPECT_EQ(player()->getHit(), 40);
    EXPECT_EQ(Gamedata::getInstance().getPlayerTotalCash(), 10);
    EXPECT_EQ(Gamedata::getInstance().getPlayerReviveCash(), 40);
}

TEST_F(PlayerRulesTest, AStruckEnemyComesBackAfterARevive) {
    // Exactly the price of one revive, so this also covers the limit at which it can just be paid.
    Gamedata::getInstance().setPlayerTotalCash(Gamedata::getInstance().getPlayerReviveCash());
    ASSERT_NE(start(), nullptr);
    step(20);
    auto* tough = static_cast<Enemy*>(place("tough", 400, 32));
    scene->destroyGameObject(tough);
    ASSERT_TRUE(tough->getDisabled());
    player()->setPosition(engine::Vec2(300, -1));
    step(1 + testing_support::framesForADeath);
    ASSERT_EQ(scene->getOutcome(), GameScene::OutcomeEnum::LOST);
    scene->resumeSceneCallback(GameScene::REVIVE_BOUGHT);
    // The struck enemy is not required to be back at once: 121 frames, just over two seconds at 60
    // a second, are allowed for it.
    step(121);
    EXPECT_FALSE(tough->getDisabled());
    scene->destroyGameObject(tough);
    // One strike before the revive and one after it add up to a single kill.
    EXPECT_EQ(scene->getEnemiesKilled(), 1);
}

TEST_F(PlayerRulesTest, PausingStopsTheLoopAndResumingGoesOn) {
    ASSERT_NE(start(), nullptr);
    step(10);
    scene->menuPauseCallback(nullptr);
    const double elapsed = scene->getElapsedTime();
    step(10);
    // Exact equality is meant: not even a fraction of a frame may be added to the time while the
    // level is paused.
    EXPECT_EQ(scene->getElapsedTime(), elapsed);
    scene->resumeSceneCallback(GameScene::RESUME_AFTER_PAUSE);
    step(10);
    EXPECT_GT(scene->getElapsedTime(), elapsed);
}

TEST_F(PlayerRulesTest, GoingToTheBackgroundPausesAPlayingLevelAndLeavesAPausedOneHeld) {
    ASSERT_NE(start(), nullptr);
    scene->applicationDidEnterBackground();
    EXPECT_TRUE(scene->isPaused());
    // The second call meets a level that is already paused and must leave it so, not switch it
    // back to running.
    scene->applicationDidEnterBackground();
    EXPECT_TRUE(scene->isPaused());
}

TEST_F(PlayerRulesTest, AnEndedLevelStaysOverThroughTheBackground) {
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won);
        ASSERT_NE(start(), nullptr);
        step(5);
        scene->gameOverCallback(won);
        // Going to the background pauses a level in play, but here the outcome is settled. It must
        // neither change nor start the loop again, whether the level was won or lost.
        scene->applicationDidEnterBackground();
        EXPECT_TRUE(scene->isPaused());
        step(5);
        EXPECT_EQ(scene->getOutcome(), won ? GameScene::OutcomeEnum::WON : GameScene::OutcomeEnum::LOST);
        engine::Director::getInstance().reset();
    }
}

TEST_F(PlayerRulesTest, AnUpgradeWithoutActionIsInert) {
    ASSERT_NE(start(), nullptr);
    step(5);
    auto* inert = static_cast<Upgrade*>(place("inert", 100, 32));
    step(2);
    // The upgrade has already lain on the player for two frames. Asking it directly as well shows
    // that it reports the contact as not handled, and it stays enabled.
    EXPECT_FALSE(inert->playerCollision());
    EXPECT_FALSE(inert->getDisabled());
    EXPECT_EQ(scene->getCoinsCollected(), 0);
    EXPECT_EQ(scene->getOutcome(), GameScene::OutcomeEnum::PLAYING);
}

TEST_F(PlayerRulesTest, AnExplosionShowsOnlyWithinOneScreenOfThePlayer) {
    ASSERT_NE(start(), nullptr);
    step(5);
    GameObject* near = place("walker", 300, 32);
    GameObject* far = place("walker", 900, 32);
    // Counted after both walkers are in the layer, so a later difference can come only from the
    // explosions. The player stands near x 100, which puts one walker about 200 points away and
    // the other about 800.
    const size_t before = scene->getGameLayer()->getChildrenCount();
    scene->explodeGameObject(far);
    EXPECT_EQ(scene->getGameLayer()->getChildrenCount(), before);
    scene->explodeGameObject(near);
    EXPECT_EQ(scene->getGameLayer()->getChildrenCount(), before + 1);  // the crash cloud
}

TEST_F(PlayerRulesTest, AnObjectDestroyedAtTheBottomLeavesAtOnce) {
    ASSERT_NE(start(), nullptr);
    // The reference keeps the walker alive after it leaves the layer, so its missing parent can be
    // checked.
    const engine::RefPtr<GameObject> walker(place("walker", 300, -40));
    walker->showDestroyAnimationAndRemove();
    step(2);
    EXPECT_EQ(walker->getParent(), nullptr);
}
