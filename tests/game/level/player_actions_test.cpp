// The player's extra actions and the special cells of the arena: the attack, the ground pound on
// breakable, pass-through and plain floor, and hazard cells.
#include "AllocationCount.h"

#include "engine/platform/AudioEngine.h"
#include "engine/scene/TileMap.h"
#include "game/level/LevelHarness.h"
#include "level/GameScene.h"
#include "objects/Enemy.h"
#include "objects/Player.h"

namespace {

// The arena's interaction objects: "destroy" on floor cell (24, 9), "jump" on (26, 9).
const engine::Vec2 breakableCell(24, 9);
const engine::Vec2 passThroughCell(26, 9);

}  // namespace

class PlayerActionsTest : public LevelHarness {
protected:
    void SetUp() override {
        LevelHarness::SetUp();
        ASSERT_NE(start(), nullptr);
        step(10);
    }
    uint32_t floorAt(const engine::Vec2& cell) const {
        return scene->getTileMap()->getLayer("tileLayer")->getTileGIDAt(cell);
    }
    // Figure 2 pounds the ground from above the centre of a floor cell.
    void poundOnto(float column) {
        scene->upgradePlayer(2);
        player()->setPosition(engine::Vec2(column * 32 + 16, 120));
        player()->setJumpState(GameObject::DIVE);
        step(40);
    }
};

TEST_F(PlayerActionsTest, AnAttackStrikesWhatTheFigureTouches) {
    player()->setHit(100000);
    place("walker", 110, 32);
    scene->actionDown(false);
    EXPECT_TRUE(player()->isAttacking());
    step(1);
    EXPECT_EQ(scene->getEnemiesKilled(), 1);
    // Frozen for the 7 frames of the attack; pressing again meanwhile changes nothing.
    scene->actionDown(false);
    step(5);
    EXPECT_EQ(player()->getAttackCounter(), 1);
    step(2);
    EXPECT_FALSE(player()->isAttacking());
}

TEST_F(PlayerActionsTest, AGroundPoundBreaksABreakableCellAndFallsOn) {
    poundOnto(breakableCell.x);
    EXPECT_EQ(floorAt(breakableCell), 0u);
    EXPECT_LT(player()->getPositionY(), 32);
}

// The blast of a broken cell strikes what stands on it. It is the figure's own, made with the
// figure, so breaking the cell during play builds nothing.
TEST_F(PlayerActionsTest, ABrokenCellsBlastStrikesWhatStandsOnItAndBuildsNothing) {
    scene->upgradePlayer(2);
    player()->setHit(100000);
    place("walker", breakableCell.x * 32 + 16, 44);
    player()->setPosition(engine::Vec2(breakableCell.x * 32 + 16, 120));
    player()->setJumpState(GameObject::DIVE);
    // As in the game, which keeps no log of the sounds it asks for.
    engine::AudioEngine::getInstance().setRequestLogging(false);
    leapling::startCountingAllocations();
    step(40);
    EXPECT_EQ(leapling::stopCountingAllocations(), 0u);
    engine::AudioEngine::getInstance().setRequestLogging(true);
    EXPECT_EQ(floorAt(breakableCell), 0u);
    EXPECT_EQ(scene->getEnemiesKilled(), 1);
}

TEST_F(PlayerActionsTest, AGroundPoundPassesAPassThroughCell) {
    poundOnto(passThroughCell.x);
    EXPECT_NE(floorAt(passThroughCell), 0u);
    EXPECT_LT(player()->getPositionY(), 32);
}

TEST_F(PlayerActionsTest, AGroundPoundEndsOnPlainFloor) {
    poundOnto(22);
    EXPECT_NE(floorAt({22, 9}), 0u);
    EXPECT_NEAR(player()->getPositionY(), 44, 1);
    EXPECT_EQ(player()->getJumpState(), GameObject::NO_JUMP);
}

TEST_F(PlayerActionsTest, AHazardCellHurtsFromTheNextCell) {
    // The hazard is cell (20, 8), x 640 to 672; the figure stands just left of it.
    player()->setPosition(engine::Vec2(636, 44));
    step(1);
    EXPECT_EQ(player()->getLife(), 2);
}

TEST_F(PlayerActionsTest, TheHazardJudgesWhereTheFrameLeavesTheFigure) {
    // The hazard reaches over x 640 to 662.4 (the lower-left 0.7 of its cell); the figure's box
    // is 24 wide. At full speed (3 tile units, 96 points a second) one frame carries it 1.6
    // points, from 0.8 out of reach into it, or from 0.8 inside it out; only where the frame's
    // move and the floor's correction leave it counts.
    struct Case {
        float startX;
        float endX;
        int life;
    };
    const Case cases[] = {{627.2f, 628.8f, 2}, {673.6f, 675.2f, 3}};
    for (const Case& c : cases) {
        player()->setLife(3);
        player()->setHit(0);
        player()->setPosition(engine::Vec2(c.startX, 44));
        player()->setHeadingState(GameObject::RIGHT);
        player()->setMovementState(GameObject::MOVE);
        player()->setVelocity(engine::Vec2(96, 0));
        step(1);
        EXPECT_NEAR(player()->getPositionX(), c.endX, 0.01f) << c.startX;
        EXPECT_NEAR(player()->getPositionY(), 44, 0.1f) << c.startX;
        EXPECT_EQ(player()->getLife(), c.life) << c.startX;
    }
}
