// Enemies in a running arena: contact, lunges, volleys, sleeping and surviving a strike.
#include <vector>

#include "AllocationCount.h"

#include "engine/base/RefPtr.h"
#include "engine/platform/AudioEngine.h"
#include "game/level/LevelHarness.h"
#include "level/GameScene.h"
#include "objects/Bullet.h"
#include "objects/Enemy.h"
#include "objects/Player.h"

class EnemyBehaviourTest : public LevelHarness {
protected:
    void SetUp() override {
        LevelHarness::SetUp();
        ASSERT_NE(start(), nullptr);
        step(10);  // the player has landed on the floor
    }
    Enemy* enemy(const std::string& name, float x, float y) { return static_cast<Enemy*>(place(name, x, y)); }
};

TEST_F(EnemyBehaviourTest, LandingOnAnEnemyDestroysItAndBounces) {
    Enemy* walker = enemy("walker", 196, 32);
    player()->setPosition(engine::Vec2(208, 72));
    for (int frame = 0; frame < 30 && scene->getEnemiesKilled() == 0; ++frame) step(1);
    EXPECT_EQ(scene->getEnemiesKilled(), 1);
    EXPECT_EQ(player()->getLife(), 3);
    EXPECT_TRUE(walker->getDisabled());
}

TEST_F(EnemyBehaviourTest, TouchingAnEnemyFromTheSideHurts) {
    enemy("walker", 130, 32);
    for (int frame = 0; frame < 200 && player()->getLife() == 3; ++frame) step(1);
    EXPECT_EQ(player()->getLife(), 2);
    EXPECT_EQ(scene->getEnemiesKilled(), 0);
}

TEST_F(EnemyBehaviourTest, ALungeNeedsThePlayerInFrontAndRestsAHundredFrames) {
    player()->setHit(protectedForever);
    // Heading left, the lunger triggers when the player is one to two body widths to its left.
    Enemy* lunger = enemy("lunger", 132, 32);
    std::vector<int> lunges;
    for (int frame = 0; frame < 400; ++frame) {
        step(1);
        if (lunger->getAttackCounter() == 100) lunges.push_back(frame);
    }
    ASSERT_FALSE(lunges.empty());
    EXPECT_LT(lunges.front(), 10);
    for (size_t i = 1; i < lunges.size(); ++i) EXPECT_GE(lunges[i] - lunges[i - 1], 101);
}

TEST_F(EnemyBehaviourTest, ALungerWithThePlayerBehindItDoesNotLunge) {
    player()->setHit(protectedForever);
    player()->setPosition(engine::Vec2(400, 44));
    Enemy* lunger = enemy("lunger", 340, 32);
    for (int frame = 0; frame < 60; ++frame) {
        step(1);
        EXPECT_NE(lunger->getAttackCounter(), 100);
    }
    EXPECT_EQ(lunger->getAttackCounter(), -1);  // resting, not counting down without end
}

TEST_F(EnemyBehaviourTest, AShooterFiresEveryBulletAtRestForwardsAndBackwards) {
    player()->setHit(protectedForever);
    Enemy* shooter = enemy("shooter", 250, 32);
    step(12);  // one squash of 0.1 s, then the volley
    const std::vector<Bullet*> bullets = shooter->getAmmoVector();
    ASSERT_EQ(bullets.size(), 2u);
    EXPECT_TRUE(bullets[0]->isVisible());
    EXPECT_TRUE(bullets[1]->isVisible());
    // It faces the player on its left: the first bullet flies that way, the second away.
    EXPECT_EQ(bullets[0]->getHeadingState(), GameObject::LEFT);
    EXPECT_EQ(bullets[1]->getHeadingState(), GameObject::RIGHT);
    // Six frames from rest at x speed 10 (5.33 points a second more each frame, less a tenth).
    EXPECT_NEAR(bullets[0]->getPositionX() - shooter->getPositionX(), -1.585f, 0.01f);
    EXPECT_NEAR(bullets[1]->getPositionX() - shooter->getPositionX(), 1.585f, 0.01f);
    EXPECT_GE(shooter->getActionCounter(), 300 - 12);
    EXPECT_LE(shooter->getActionCounter(), 350);
}

TEST_F(EnemyBehaviourTest, AShooterWaitingForItsShotSquashesOnceAtATime) {
    player()->setHit(protectedForever);
    Enemy* shooter = enemy("shooter", 250, 32);
    // Its squash is all it runs, from the first frame for the six frames (0.1 s) to the shot.
    for (int frame = 1; frame <= 6; ++frame) {
        step(1);
        EXPECT_EQ(shooter->getNumberOfRunningActions(), 1u) << "frame " << frame;
    }
    EXPECT_FALSE(shooter->getAmmoVector()[0]->isVisible());
    step(1);
    EXPECT_EQ(shooter->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(shooter->getAmmoVector()[0]->isVisible());
}

TEST_F(EnemyBehaviourTest, AFoeBulletThatLeavesTheMapReturnsToItsPool) {
    player()->setHit(protectedForever);
    player()->setPosition(engine::Vec2(700, 44));
    // High above the floor at the right edge: the backward bullet flies out of the map.
    Enemy* shooter = enemy("shooter", 920, 200);
    Bullet* backwards = nullptr;
    for (int frame = 0; frame < 200; ++frame) {
        step(1);
        if (backwards == nullptr && shooter->getAmmoVector()[1]->isVisible())
            backwards = shooter->getAmmoVector()[1];
        if (backwards != nullptr && !backwards->isVisible()) break;
    }
    ASSERT_NE(backwards, nullptr);
    EXPECT_FALSE(backwards->isVisible());
    EXPECT_GT(backwards->getPositionX(), 960);
}

TEST_F(EnemyBehaviourTest, ADestroyedShooterTakesItsBulletsWithIt) {
    player()->setHit(protectedForever);
    const engine::RefPtr<Enemy> shooter(enemy("shooter", 250, 32));
    std::vector<engine::RefPtr<Bullet>> bullets;
    for (Bullet* bullet : shooter->getAmmoVector()) bullets.emplace_back(bullet);
    ASSERT_EQ(bullets.size(), 2u);
    step(10);  // a volley in flight
    scene->destroyGameObject(shooter.get());
    step(60);
    EXPECT_EQ(shooter->getParent(), nullptr);
    EXPECT_TRUE(shooter->getAmmoVector().empty());
    for (const engine::RefPtr<Bullet>& bullet : bullets) EXPECT_EQ(bullet->getParent(), nullptr);
}

TEST_F(EnemyBehaviourTest, AnEnemySleepsFromExactlyOneScreenAway) {
    const float x = player()->getPositionX();
    // Centres at one visible width (480) and just inside it.
    Enemy* far = enemy("shooter", x + 480 - 12, 32);
    Enemy* near = enemy("shooter", x + 479 - 12, 32);
    step(1);
    EXPECT_TRUE(far->getSleeping());
    EXPECT_FALSE(near->getSleeping());
}

// Kept for its comeback without building anything (the game keeps no log of its sounds).
TEST_F(EnemyBehaviourTest, AStruckEnemyWithLifeLeftComesBackAfterTwoSeconds) {
    Enemy* tough = enemy("tough", 400, 32);
    engine::AudioEngine::getInstance().setRequestLogging(false);
    leapling::startCountingAllocations();
    scene->destroyGameObject(tough);
    const uint64_t allocations = leapling::stopCountingAllocations();
    engine::AudioEngine::getInstance().setRequestLogging(true);
    EXPECT_EQ(allocations, 0u);
    EXPECT_TRUE(tough->getDisabled());
    EXPECT_EQ(tough->getLife(), 1);
    step(119);
    EXPECT_TRUE(tough->getDisabled());
    step(2);
    EXPECT_FALSE(tough->getDisabled());
    scene->destroyGameObject(tough);
    EXPECT_EQ(scene->getEnemiesKilled(), 1);
}

TEST_F(EnemyBehaviourTest, AStationaryEnemyFacesThePlayer) {
    Enemy* left = enemy("shooter", 20, 32);
    Enemy* right = enemy("shooter", 300, 32);
    step(2);  // the first frame starts the idle animation, which resets the mirroring once
    EXPECT_EQ(left->getHeadingState(), GameObject::RIGHT);
    EXPECT_TRUE(left->isFlippedX());
    EXPECT_EQ(right->getHeadingState(), GameObject::LEFT);
    EXPECT_FALSE(right->isFlippedX());
}
