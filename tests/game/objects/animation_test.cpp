// Choosing and starting animations: tags, mirroring, missing keys, the state table, the poses a
// level shows and the actions they reuse.
#include "config/GameConfig.h"
#include "engine/actions/Actions.h"
#include "engine/base/RefPtr.h"
#include "game/level/LevelHarness.h"
#include "level/GameScene.h"
#include "objects/AnimationHelper.h"
#include "objects/Block.h"
#include "objects/Enemy.h"
#include "objects/Player.h"
#include "objects/Prototypes.h"

// Tests how a character picks its animation, first on a lone clone of figure 0 and then, further
// down, in a running level. The lone clone is driven through checkAndStartAnimation() and
// setAnimation(), and the running action is looked up by its tag. The level tests mostly read
// getAnimationTag() instead, because that keeps naming the last look after its action has ended.
// The clone is in no scene, so the fixture's reference is what keeps it alive.
class AnimationTest : public LevelHarness {
protected:
    // The base set-up runs first, and only then is the prototype asked for its clone.
    void SetUp() override {
        LevelHarness::SetUp();
        hero = Prototypes::getInstance().getPlayerObject(0)->clone(nullptr);
    }
    // Figure 0 has idle, walk, rising-jump, landing and death animations, and none for falling,
    // hits or spins.
    engine::RefPtr<Player> hero;
    bool runs(int tag) const { return hero->getActionByTag(tag) != nullptr; }
};

TEST_F(AnimationTest, EveryTagNamesTheCharactersAnimations) {
    const auto map = hero->getAnimations();
    ASSERT_EQ(map.size(), 18u);
    EXPECT_EQ(map.at(AnimationHelper::IDLE_RIGHT), "hero_idle_right");
    EXPECT_EQ(map.at(AnimationHelper::HIT_LEFT), "hero_hit_left");
    EXPECT_EQ(map.at(AnimationHelper::LAND_LEFT), "hero_land_left");
    EXPECT_EQ(map.at(AnimationHelper::DEATH_RIGHT), "hero_death_right");
    EXPECT_EQ(map.at(AnimationHelper::SPIN_LEFT), "hero_spin_left");
    EXPECT_NE(AnimationHelper::getActionForTag("hero_walk_left"), nullptr);
    // The map names an animation even where the figure has no frames for it: HIT_LEFT has its key
    // above, yet no action comes back for that key.
    EXPECT_EQ(AnimationHelper::getActionForTag("hero_hit_left"), nullptr);
}

TEST_F(AnimationTest, ARunningAnimationIsNeverRestartedNorRemirrored) {
    hero->checkAndStartAnimation(AnimationHelper::WALK_RIGHT, true);
    ASSERT_TRUE(runs(AnimationHelper::WALK_RIGHT));
    EXPECT_TRUE(hero->isFlippedX());
    // The same tag with the other mirroring. As the walk is still running the whole call is
    // ignored, the flip included, so the figure stays mirrored.
    hero->checkAndStartAnimation(AnimationHelper::WALK_RIGHT, false);
    EXPECT_TRUE(hero->isFlippedX());
}

TEST_F(AnimationTest, AMissingAnimationStopsThePreviousOneAndStartsNothing) {
    hero->checkAndStartAnimation(AnimationHelper::WALK_LEFT, false);
    // The order inside the call shows here: the walk is stopped and the mirroring applied although
    // there is no hit animation to start. The figure is left with no action but already facing the
    // new way.
    hero->checkAndStartAnimation(AnimationHelper::HIT_RIGHT, true);
    EXPECT_FALSE(runs(AnimationHelper::WALK_LEFT));
    EXPECT_FALSE(runs(AnimationHelper::HIT_RIGHT));
    EXPECT_TRUE(hero->isFlippedX());
}

TEST_F(AnimationTest, TheStateChoosesTheAnimation) {
    struct Case {
        const char* name;
        bool onGround;
        // How far the desired position lies above the current one. Positive means rising, and 2
        // gives a desired y of 102 against 100.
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
        // Clears what the case before left running, so the tag found at the end can only have been
        // started by this case.
        hero->stopAllActions();
        hero->setPosition({100, 100});
        hero->setOnGround(c.onGround);
        // The vertical direction is read from the gap between desired and current position, so
        // both are set before the animation is chosen.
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
    // A desired y of 98 against 100 is a fall of 2 points, the opposite of the rising cases in the
    // table above.
    hero->setDesiredPosition({100, 98});
    hero->setAnimation();  // starts the missing "jump_right_down": the walk stops, nothing plays
    EXPECT_FALSE(runs(AnimationHelper::WALK_RIGHT));

    // The position and the missing ground stay as they were. Only the two abilities are switched
    // off, so they alone account for the different result.
    hero->setCanJump(false);
    hero->setCanAttack(false);
    hero->checkAndStartAnimation(AnimationHelper::WALK_RIGHT, false);
    hero->setAnimation();  // neither jumping nor attacking: the running animation stays
    EXPECT_TRUE(runs(AnimationHelper::WALK_RIGHT));
}

TEST_F(AnimationTest, AStoppedAnimationStartsAgainWithTheActionItHadBefore) {
    hero->checkAndStartAnimation(AnimationHelper::WALK_RIGHT, false);
    engine::Action* walk = hero->getActionByTag(AnimationHelper::WALK_RIGHT);
    ASSERT_NE(walk, nullptr);
    hero->stopAllActions();
    hero->checkAndStartAnimation(AnimationHelper::WALK_RIGHT, false);
    // Comparing addresses shows that the action is kept and reused, not built again for another
    // start. The second round below checks the same after a different animation has run in
    // between.
    EXPECT_EQ(hero->getActionByTag(AnimationHelper::WALK_RIGHT), walk);
    hero->checkAndStartAnimation(AnimationHelper::IDLE_RIGHT, false);
    hero->checkAndStartAnimation(AnimationHelper::WALK_RIGHT, false);
    EXPECT_EQ(hero->getActionByTag(AnimationHelper::WALK_RIGHT), walk);
    // Starting the walk stopped the idle animation, so the two do not run side by side.
    EXPECT_EQ(hero->getNumberOfRunningActions(), 1u);
}

TEST_F(AnimationTest, AFrameListCanSetHowLongItsFramesShow) {
    // The fixture's hero shows each death frame for half a second, and plays its death once.
    auto* death = dynamic_cast<engine::Animate*>(
        AnimationHelper::actionForTag(AnimationHelper::DEATH_RIGHT, "hero_death_right"));
    ASSERT_NE(death, nullptr);
    // Two frames of 0.5 s make 1 s. The cast to a plain Animate also proves that the death is not
    // wrapped in an endless repeat.
    EXPECT_FLOAT_EQ(death->getDuration(), 2 * 0.5f);
    auto* walk = dynamic_cast<engine::RepeatForever*>(AnimationHelper::getActionForTag("hero_walk_right"));
    ASSERT_NE(walk, nullptr);
    // The walk repeats for ever, so the length is read from the action inside: one round of two
    // frames at the default time.
    EXPECT_FLOAT_EQ(walk->getInnerAction()->getDuration(), 2 * AnimationHelper::defaultFrameSeconds);
}

// The looks a running level gives its characters, frame step by frame step.
class LevelLooksTest : public LevelHarness {};

TEST_F(LevelLooksTest, APlayerWalksLandsAfterAFallAndLooksHurtAfterAHit) {
    ASSERT_NE(start(), nullptr);
    step(10);
    Player* p = player();
    EXPECT_EQ(p->getAnimationTag(), AnimationHelper::IDLE_RIGHT);
    p->setMovementState(GameObject::MOVE);
    step(1);
    engine::Action* walk = p->getActionByTag(AnimationHelper::WALK_RIGHT);
    ASSERT_NE(walk, nullptr);
    step(20);
    // The same address after 20 more frames means that choosing the walk anew while it runs leaves
    // it alone, so it does not jump back to its first frame.
    EXPECT_EQ(p->getActionByTag(AnimationHelper::WALK_RIGHT), walk);  // never restarted on the way
    p->setMovementState(GameObject::STOP);

    p->setPosition(p->getPositionX(), 200);
    // Moving the player up does not clear the ground flag by itself. Without this line the wait
    // below could end before any fall.
    p->setOnGround(false);
    // Bounds both waits in this test: the fall stops at 200 frames, and the count runs on from
    // there to at most 400 for the jump, so a player that never lands cannot hang the test.
    int frames = 0;
    while (!p->getOnGround() && frames++ < 200) step(1);
    // The landing look is checked one frame after the ground is reached.
    step(1);
    EXPECT_EQ(p->getAnimationTag(), AnimationHelper::LAND_RIGHT);
    step(PoseTracker::landFrames);
    EXPECT_EQ(p->getAnimationTag(), AnimationHelper::IDLE_RIGHT);

    // A double jump spins; the fixture's figure has no spin frames and shows its rise instead.
    p->setJumpState(GameObject::JUMP);
    // Five frames of the first jump pass before the double jump is set.
    step(5);
    p->setJumpState(GameObject::DOUBLE_JUMP);
    step(1);
    EXPECT_EQ(p->getAnimationTag(), AnimationHelper::JUMP_RIGHT_UP);
    while (!p->getOnGround() && frames++ < 400) step(1);
    // One frame more than the landing look lasts, so it is over before the hit is tested.
    step(PoseTracker::landFrames + 1);

    p->setLife(3);
    ASSERT_TRUE(p->decreaseLife());
    // One frame short of the full time the hurt look must still show. The two steps after it go
    // one frame past the end (hurtFrames + 1), where idle is back.
    step(PoseTracker::hurtFrames - 1);
    EXPECT_EQ(p->getAnimationTag(), AnimationHelper::HIT_RIGHT);
    step(2);
    EXPECT_EQ(p->getAnimationTag(), AnimationHelper::IDLE_RIGHT);
}

TEST_F(LevelLooksTest, AShotHoldsTheWeaponOutForAMoment) {
    ASSERT_NE(start(), nullptr);
    step(10);
    scene->upgradePlayer(1);  // the fixture's gunner
    step(10);
    Player* p = player();
    p->prepareToShoot();
    step(1);
    EXPECT_EQ(p->getAnimationTag(), AnimationHelper::ATTACK_RIGHT);
    // With the step before, 12 frames have passed since the shot, and the weapon is down again.
    step(11);
    EXPECT_EQ(p->getAnimationTag(), AnimationHelper::IDLE_RIGHT);
}

TEST_F(LevelLooksTest, ALostLevelShowsTheDeathOnceAndARevivedPlayerStandsAgain) {
    ASSERT_NE(start(), nullptr);
    step(10);
    Player* p = player();
    scene->playerLost();
    // No frame has run since playerLost(), so the death look is set within that call and does not
    // wait for the next update.
    EXPECT_EQ(p->getAnimationTag(), AnimationHelper::DEATH_RIGHT);
    engine::Action* death = p->getActionByTag(AnimationHelper::DEATH_RIGHT);
    ASSERT_NE(death, nullptr);
    EXPECT_FALSE(death->isDone());
    // The death lasts two frames of 0.5 s, which is 60 steps, and one more lets it finish. Its
    // action is then gone while the tag still names the death.
    step(61);  // the level is held, the death plays on and keeps its last frame
    EXPECT_EQ(p->getActionByTag(AnimationHelper::DEATH_RIGHT), nullptr);
    EXPECT_EQ(p->getAnimationTag(), AnimationHelper::DEATH_RIGHT);

    p->restore();
    // The player is updated directly, since the level is still held and its loop would not do it.
    // This one update has to choose a living look again.
    p->update(1.0f / 60);
    EXPECT_NE(p->getAnimationTag(), AnimationHelper::DEATH_RIGHT);
}

TEST_F(LevelLooksTest, LungesShotsAndDropsShowTheAttackLook) {
    ASSERT_NE(startProtected(), nullptr);
    const float px = player()->getPositionX();
    // Both enemies stand to the right of the player, 100 and 150 points away, which is why the
    // left-facing tags are expected. The crusher hangs above the player's place.
    Enemy* lunger = static_cast<Enemy*>(place("lunger", px + 100, 32));
    Enemy* shooter = static_cast<Enemy*>(place("shooter", px + 150, 32));
    Block* crusher = static_cast<Block*>(place("crusher", px - 16, 200));
    std::vector<int> lungerTags, shooterTags, crusherTags;
    for (int frame = 0; frame < 400; ++frame) {
        step(1);
        lungerTags.push_back(lunger->getAnimationTag());
        shooterTags.push_back(shooter->getAnimationTag());
        // The crusher can leave the layer during the run. Its look is recorded only while it is
        // there, so the last entry is what it showed just before leaving or at the end.
        if (crusher->getParent() != nullptr) crusherTags.push_back(crusher->getAnimationTag());
    }
    // True if the look appeared in any recorded frame, since the exact frame of a lunge or a shot
    // is not fixed here.
    auto shows = [](const std::vector<int>& tags, int tag) {
        return std::find(tags.begin(), tags.end(), tag) != tags.end();
    };
    EXPECT_TRUE(shows(lungerTags, AnimationHelper::ATTACK_LEFT));
    EXPECT_TRUE(shows(lungerTags, AnimationHelper::WALK_LEFT));  // and walks between lunges
    EXPECT_TRUE(shows(shooterTags, AnimationHelper::ATTACK_LEFT));
    EXPECT_EQ(shooterTags.back(), AnimationHelper::IDLE_LEFT);
    // Has to stop the test when nothing was recorded, because back() on an empty vector is
    // undefined.
    ASSERT_FALSE(crusherTags.empty());
    EXPECT_EQ(crusherTags.back(), AnimationHelper::ATTACK_LEFT);
}
