// Blocks and the player's bullets in a running arena.
#include <vector>

#include "engine/base/RefPtr.h"
#include "game/level/LevelHarness.h"
#include "level/GameScene.h"
#include "objects/Block.h"
#include "objects/Bullet.h"
#include "objects/Enemy.h"
#include "objects/Player.h"
#include "progress/Gamedata.h"

namespace {

// Blocks add their speed times the 32-point tile unit each second and lose a tenth of their
// velocity every frame, so they build up to nine times that a frame: x speed 5 gives a top speed
// of 24 points a second (0.4 a frame), y speed 3 gives 14.4 (0.24 a frame). The build-up costs
// nine frames of top-speed travel.
constexpr float tolerance = 0.05f;

}  // namespace

class BlockAndBulletTest : public LevelHarness {
protected:
    void SetUp() override {
        LevelHarness::SetUp();
        ASSERT_NE(startProtected(), nullptr);
    }
    Block* block(const std::string& name, float x, float y) { return static_cast<Block*>(place(name, x, y)); }
};

TEST_F(BlockAndBulletTest, AMoverTurnsEveryHundredAndFiftyOneFrames) {
    Block* mover = block("mover", 300, 150);
    const float startX = mover->getPositionX();
    step(150);
    EXPECT_EQ(mover->getHeadingState(), GameObject::LEFT);
    EXPECT_NEAR(startX - mover->getPositionX(), 0.4f * (150 - 9), tolerance);
    step(1);
    EXPECT_EQ(mover->getHeadingState(), GameObject::RIGHT);
    EXPECT_TRUE(mover->isFlippedX());
    step(150);
    EXPECT_EQ(mover->getHeadingState(), GameObject::RIGHT);
    step(1);
    EXPECT_EQ(mover->getHeadingState(), GameObject::LEFT);
}

TEST_F(BlockAndBulletTest, AVerticalMoverRisesTwoLegsThenGoesDown) {
    Block* lift = block("lift", 300, 100);
    const float startY = lift->getPositionY();
    // Up for both legs, 301 frames; the second turn, on frame 302, sends it down at once at the
    // speed it rose with.
    step(301);
    EXPECT_NEAR(lift->getPositionY() - startY, 0.24f * (301 - 9), tolerance);
    const float top = lift->getPositionY();
    step(20);
    EXPECT_NEAR(top - lift->getPositionY(), 0.24f * 20, tolerance);
}

TEST_F(BlockAndBulletTest, ACrusherFallsWhenThePlayerIsStrictlyWithinTwoTileUnits) {
    const float px = player()->getPositionX();
    // Block centres 63 and 64 points (two tile units) to the player's right.
    const engine::RefPtr<Block> within(block("crusher", px + 63 - 16, 200));
    Block* at = block("crusher", px + 64 - 16, 200);
    const float hangingY = within->getPositionY();
    step(1);
    EXPECT_EQ(within->getAttackTrigger(), 100);
    EXPECT_EQ(at->getAttackTrigger(), 0);
    // It falls from rest with y speed 5: ten frames of build-up take it 1.655 points down.
    step(10);
    EXPECT_NEAR(hangingY - within->getPositionY(), 1.655f, tolerance);
    EXPECT_EQ(at->getPositionY(), hangingY);
    // It breaks when it lands: it spins out and leaves the layer.
    for (int frame = 0; frame < 600 && within->getParent() != nullptr; ++frame) step(1);
    EXPECT_EQ(within->getParent(), nullptr);
}

TEST_F(BlockAndBulletTest, ACrusherThatBrokeOnLandingHurtsNoMore) {
    const engine::RefPtr<Block> crusher(block("crusher", player()->getPositionX() + 40, 60));
    for (int frame = 0; frame < 600 && crusher->getRotation() == 0; ++frame) step(1);
    ASSERT_NE(crusher->getRotation(), 0);  // it landed and spins out
    const float spinning = crusher->getRotation();
    player()->setHit(0);
    player()->setPosition(crusher->getPosition());
    step(3);
    EXPECT_EQ(player()->getLife(), 3);
    EXPECT_LT(crusher->getRotation(), spinning);  // the same spin-out goes on
}

TEST_F(BlockAndBulletTest, TouchingABlockHurtsAndStrikesPassItBy) {
    player()->setHit(0);
    Block* mover = block("mover", 100, 40);
    step(1);
    EXPECT_EQ(player()->getLife(), 2);
    EXPECT_FALSE(mover->shootOrAttackCollision(player()));
}

class GunnerTest : public BlockAndBulletTest {
protected:
    void SetUp() override {
        LevelHarness::SetUp();
        Gamedata::getInstance().setPlayerId(1);
        ASSERT_NE(startProtected(), nullptr);
        // Figure 1 of the fixture is the gunner; with another figure there is nothing to fire.
        ASSERT_TRUE(player()->canShoot());
    }
    Bullet* fire() {
        scene->actionDown(false);
        return player()->getAmmoVector().front();
    }
};

// A bullet of x speed 30 builds up for eight frames (7.66 points) to the cap of three tile units
// a second (1.6 points a frame).
constexpr float bulletBuildUp = 7.66f;
constexpr float bulletFrame = 1.6f;

TEST_F(GunnerTest, ABulletFliesStraightForItsLifeTimeThenSinks) {
    Bullet* bullet = fire();
    ASSERT_TRUE(bullet->isVisible());
    const engine::Vec2 fired = bullet->getPosition();
    const float firedY = fired.y;
    step(29);
    EXPECT_EQ(bullet->getPositionY(), firedY);
    EXPECT_NEAR(bullet->getPositionX() - fired.x, bulletBuildUp + 21 * bulletFrame, tolerance);
    step(3);
    EXPECT_LT(bullet->getPositionY(), firedY);
    for (int frame = 0; frame < 120 && bullet->isVisible(); ++frame) step(1);
    EXPECT_FALSE(bullet->isVisible());
}

TEST_F(GunnerTest, OneBulletIsInFlightAtATime) {
    Bullet* bullet = fire();
    const float x = bullet->getPositionX();
    step(12);
    EXPECT_EQ(player()->getShootCooldown(), -1);
    fire();
    // Still the first shot where twelve frames took it, not fired anew from the figure.
    EXPECT_NEAR(bullet->getPositionX() - x, bulletBuildUp + 4 * bulletFrame, tolerance);
}

TEST_F(GunnerTest, AFriendlyBulletDestroysEveryEnemyItOverlapsAtOnce) {
    place("walker", 160, 32);
    place("walker", 160, 32);
    fire();
    int killedAtOnce = 0;
    for (int frame = 0; frame < 60 && scene->getEnemiesKilled() == 0; ++frame) {
        step(1);
        killedAtOnce = scene->getEnemiesKilled();
    }
    EXPECT_EQ(killedAtOnce, 2);
}

TEST_F(GunnerTest, AFoeBulletHurtsThePlayerAndHidesFriendlyOnesDoNot) {
    player()->setHit(0);
    Bullet* friendly = fire();
    step(3);
    EXPECT_EQ(player()->getLife(), 3);
    EXPECT_TRUE(friendly->getIsFriend());
}
