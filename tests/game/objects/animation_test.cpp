// Choosing and starting animations: tags, mirroring, missing keys, the state table.
#include "config/GameConfig.h"
#include "engine/base/RefPtr.h"
#include "game/level/LevelHarness.h"
#include "objects/AnimationHelper.h"
#include "objects/Player.h"
#include "objects/Prototypes.h"

class AnimationTest : public LevelHarness {
protected:
    void SetUp() override {
        LevelHarness::SetUp();
        hero = Prototypes::getInstance().getPlayerObject(0)->clone(nullptr);
    }
    // Figure 0 has idle, walk and rising-jump animations, and none for falling or hits.
    engine::RefPtr<Player> hero;
    bool runs(int tag) const { return hero->getActionByTag(tag) != nullptr; }
};

TEST_F(AnimationTest, TheTwelveTagsNameTheCharactersAnimations) {
    const auto map = hero->getAnimations();
    ASSERT_EQ(map.size(), 12u);
    EXPECT_EQ(map.at(AnimationHelper::IDLE_RIGHT), "hero_idle_right");
    EXPECT_EQ(map.at(AnimationHelper::HIT_LEFT), "hero_hit_left");
    EXPECT_NE(AnimationHelper::getActionForTag("hero_walk_left"), nullptr);
    EXPECT_EQ(AnimationHelper::getActionForTag("hero_hit_left"), nullptr);
}

TEST_F(AnimationTest, ARunningAnimationIsNeverRestartedNorRemirrored) {
    hero->checkAndStartAnimation(AnimationHelper::WALK_RIGHT, true);
    ASSERT_TRUE(runs(AnimationHelper::WALK_RIGHT));
    EXPECT_TRUE(hero->isFlippedX());
    hero->checkAndStartAnimation(AnimationHelper::WALK_RIGHT, false);
    EXPECT_TRUE(hero->isFlippedX());
}

TEST_F(AnimationTest, AMissingAnimationStopsThePreviousOneAndStartsNothing) {
    hero->checkAndStartAnimation(AnimationHelper::WALK_LEFT, false);
    hero->checkAndStartAnimation(AnimationHelper::HIT_RIGHT, true);
    EXPECT_FALSE(runs(AnimationHelper::WALK_LEFT));
    EXPECT_FALSE(runs(AnimationHelper::HIT_RIGHT));
    EXPECT_TRUE(hero->isFlippedX());
}

TEST_F(AnimationTest, TheStateChoosesTheAnimation) {
    struct Case {
        const char* name;
        bool onGround;
        float dy;
        GameObject::MovementStateEnum movement;
        GameObject::HeadingStateEnum heading;
        int tag;
    };
    const Case cases[] = {
        {"standing right", true, 0, GameObject::STOP, GameObject::RIGHT, AnimationHelper::IDLE_RIGHT},
        {"standing left", true, 0, GameObject::STOP, GameObject::LEFT, AnimationHelper::IDLE_LEFT},
        {"walking left", true, 0, GameObject::MOVE, GameObject::LEFT, AnimationHelper::WALK_LEFT},
        {"rising right", false, 2, GameObject::MOVE, GameObject::RIGHT, AnimationHelper::JUMP_RIGHT_UP},
        {"rising left", false, 2, GameObject::STOP, GameObject::LEFT, AnimationHelper::JUMP_LEFT_UP},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hero->stopAllActions();
        hero->setPosition({100, 100});
        hero->setOnGround(c.onGround);
        hero->setDesiredPosition({100, 100 + c.dy});
        hero->setMovementState(c.movement);
        hero->setHeadingState(c.heading);
        hero->setAnimation();
        EXPECT_TRUE(runs(c.tag));
    }
}

TEST_F(AnimationTest, FallingWithoutAFallingAnimationKeepsTheRunningOne) {
    hero->checkAndStartAnimation(AnimationHelper::WALK_RIGHT, false);
    hero->setPosition({100, 100});
    hero->setOnGround(false);
    hero->setDesiredPosition({100, 98});
    hero->setAnimation();  // starts the missing "jump_right_down": the walk stops, nothing plays
    EXPECT_FALSE(runs(AnimationHelper::WALK_RIGHT));

    hero->setCanJump(false);
    hero->setCanAttack(false);
    hero->checkAndStartAnimation(AnimationHelper::WALK_RIGHT, false);
    hero->setAnimation();  // neither jumping nor attacking: the running animation stays
    EXPECT_TRUE(runs(AnimationHelper::WALK_RIGHT));
}
