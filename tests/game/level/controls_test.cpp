// Touch bands, keys and tilt turned into the player's requests.
#include "engine/input/EventDispatcher.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "game/level/LevelHarness.h"
#include "level/GameScene.h"
#include "objects/Player.h"

namespace {

// A touch at a fraction of the 480-point-wide screen.
std::vector<std::pair<int, engine::Vec2>> at(float fraction, int id = 1) {
    // Only x matters for the bands, so y stays at a fixed 100; a fraction of 0.3 becomes x = 144.
    // The id tells fingers apart when a test puts down two at once.
    return {{id, engine::Vec2(fraction * 480, 100)}};
}

}  // namespace

class ControlsTest : public LevelHarness {
protected:
    void SetUp() override {
        LevelHarness::SetUp();
        ASSERT_NE(start(), nullptr);
        // Ten frames let the player land on the floor, so a test starts from a standing figure and
        // an upward press is a plain jump.
        step(10);
    }
    engine::EventDispatcher& input = engine::EventDispatcher::getInstance();
};

// Upper bounds are inclusive: 0.15 is still touch1 and 0.1501 is already touch2. Each bound is
// tested together with a value just past it, so a changed comparison shows up at once.
TEST_F(ControlsTest, BandBoundsBelongToTheBandOnTheirLeft) {
    const std::pair<float, const char*> cases[] = {
        {0.0f, "touch1"},    {0.15f, "touch1"}, {0.1501f, "touch2"}, {0.45f, "touch2"},
        {0.4501f, "touch3"}, {0.8f, "touch3"},  {0.8001f, "touch4"}, {1.0f, "touch4"},
    };
    for (const auto& [fraction, band] : cases)
        EXPECT_EQ(GameScene::touchAreaForFraction(fraction), band) << fraction;
}

TEST_F(ControlsTest, TouchingAMoveBandMovesAndLiftingItStops) {
    // 0.05 of the width is x = 24, inside the leftmost band. No frame is run here: the handlers
    // set the requested states on the player directly.
    input.dispatchTouchesBegan(at(0.05f));
    EXPECT_EQ(player()->getHeadingState(), GameObject::LEFT);
    EXPECT_EQ(player()->getMovementState(), GameObject::MOVE);
    input.dispatchTouchesEnded(at(0.05f));
    EXPECT_EQ(player()->getMovementState(), GameObject::STOP);
}

TEST_F(ControlsTest, LiftingAFingerRightOfTheMiddleKeepsRunning) {
    input.dispatchTouchesBegan(at(0.3f, 1));
    // The second finger is in the jump band while the first, at x = 144, holds the move band.
    // Lifting the second must not end the run; only the lift at 0.3 does.
    input.dispatchTouchesBegan(at(0.9f, 2));
    input.dispatchTouchesEnded(at(0.9f, 2));
    EXPECT_EQ(player()->getMovementState(), GameObject::MOVE);
    EXPECT_EQ(player()->getJumpState(), GameObject::JUMP);
    input.dispatchTouchesEnded(at(0.3f, 1));
    EXPECT_EQ(player()->getMovementState(), GameObject::STOP);
}

TEST_F(ControlsTest, SlidingIntoAMoveBandMovesButSlidingIntoJumpDoesNotJump) {
    input.dispatchTouchesBegan(at(0.9f));
    input.dispatchTouchesMoved(at(0.3f));
    EXPECT_EQ(player()->getHeadingState(), GameObject::RIGHT);
    EXPECT_EQ(player()->getMovementState(), GameObject::MOVE);
    // The first touch at 0.9 was itself a jump. Thirty frames and the explicit NO_JUMP clear it
    // away, so a JUMP seen after the next slide could only come from the slide.
    step(30);
    player()->setJumpState(GameObject::NO_JUMP);
    input.dispatchTouchesMoved(at(0.9f));
    EXPECT_EQ(player()->getJumpState(), GameObject::NO_JUMP);
}

TEST_F(ControlsTest, JumpThenDoubleJumpThenNothing) {
    scene->actionUp(false);
    EXPECT_EQ(player()->getJumpState(), GameObject::JUMP);
    // A press only records the request JUMP; the next frame turns it into JUMPING. The frame
    // between presses is needed because the second press counts as a double jump only from there.
    step(1);
    ASSERT_EQ(player()->getJumpState(), GameObject::JUMPING);
    scene->actionUp(false);
    EXPECT_EQ(player()->getJumpState(), GameObject::DOUBLE_JUMP);
    step(1);
    // A third press leaves DOUBLE_JUMPING as it is, so a figure in the air gets two jumps at most.
    scene->actionUp(false);
    EXPECT_EQ(player()->getJumpState(), GameObject::DOUBLE_JUMPING);
}

TEST_F(ControlsTest, ReleasingADirectionKeyWhileHeadingTheOtherWayKeepsMoving) {
    input.dispatchKeyPressed(engine::KeyCode::KEY_RIGHT_ARROW);
    input.dispatchKeyPressed(engine::KeyCode::KEY_A);
    // The later key, A, has already turned the heading to the left. Releasing the right arrow
    // would stop the player only while the heading was still right, so the walk goes on until A is
    // released.
    input.dispatchKeyReleased(engine::KeyCode::KEY_RIGHT_ARROW);
    EXPECT_EQ(player()->getHeadingState(), GameObject::LEFT);
    EXPECT_EQ(player()->getMovementState(), GameObject::MOVE);
    input.dispatchKeyReleased(engine::KeyCode::KEY_A);
    EXPECT_EQ(player()->getMovementState(), GameObject::STOP);
}

TEST_F(ControlsTest, KeysMapToTheSameActions) {
    // No key is released between the presses, so this also covers holding a direction while
    // jumping and using the extra action.
    input.dispatchKeyPressed(engine::KeyCode::KEY_D);
    EXPECT_EQ(player()->getHeadingState(), GameObject::RIGHT);
    input.dispatchKeyPressed(engine::KeyCode::KEY_W);
    EXPECT_EQ(player()->getJumpState(), GameObject::JUMP);
    input.dispatchKeyPressed(engine::KeyCode::KEY_S);
    EXPECT_TRUE(player()->isAttacking());  // figure 0's extra action is the attack
}

TEST_F(ControlsTest, EscapePausesAndAPausedLevelIgnoresTouchesButNotReleases) {
    input.dispatchKeyPressed(engine::KeyCode::KEY_RIGHT_ARROW);
    input.dispatchKeyPressed(engine::KeyCode::KEY_ESCAPE);
    ASSERT_TRUE(scene->isPaused());
    // This touch would turn the player to the left if the paused level listened to it; the
    // unchanged RIGHT shows that it was ignored.
    input.dispatchTouchesBegan(at(0.05f));
    EXPECT_EQ(player()->getHeadingState(), GameObject::RIGHT);
    // Releases still count under the pause, otherwise a key let go there would leave the player
    // running after the resume.
    input.dispatchKeyReleased(engine::KeyCode::KEY_RIGHT_ARROW);
    EXPECT_EQ(player()->getMovementState(), GameObject::STOP);
}

TEST_F(ControlsTest, TiltSteersPastADeadZone) {
    // MOVE and STOP alternate so that each expected state differs from the one before it; a
    // reading that did nothing would fail. A tilt of 0.05 is still inside the dead zone.
    const std::pair<double, GameObject::MovementStateEnum> cases[] = {
        {0.1, GameObject::MOVE}, {0.05, GameObject::STOP}, {-0.1, GameObject::MOVE}, {0.0, GameObject::STOP}};
    for (const auto& [x, movement] : cases) {
        input.dispatchAcceleration(engine::Acceleration{x, 0, 0, 0});
        EXPECT_EQ(player()->getMovementState(), movement) << x;
    }
    input.dispatchAcceleration(engine::Acceleration{-0.1, 0, 0, 0});
    EXPECT_EQ(player()->getHeadingState(), GameObject::LEFT);
}

TEST_F(ControlsTest, AnActionNameIsCaseSensitive) {
    scene->handleTouchArea("Left", false);
    EXPECT_EQ(player()->getMovementState(), GameObject::STOP);
}

// A direction held while the level was not listening (the menus, the card, a popup) or while the
// figure changed keeps the player walking, without a second press.
class HeldInputTest : public LevelHarness {
protected:
    engine::EventDispatcher& input = engine::EventDispatcher::getInstance();
    void expectWalkingRight(const char* when) {
        // The position is compared as well as the states, since a figure could be marked as moving
        // and still stand in place.
        const float x = player()->getPositionX();
        step(10);
        EXPECT_EQ(player()->getMovementState(), GameObject::MOVE) << when;
        EXPECT_EQ(player()->getHeadingState(), GameObject::RIGHT) << when;
        EXPECT_GT(player()->getPositionX(), x) << when;
    }
};

TEST_F(HeldInputTest, AKeyHeldBeforeTheLevelStartsMovesThePlayer) {
    // The level does not exist yet and gets no press event of its own, so it has to pick up the
    // held key when it starts.
    input.dispatchKeyPressed(engine::KeyCode::KEY_D);  // pressed while the menus ran
    ASSERT_NE(start(), nullptr);
    expectWalkingRight("at the start");
}

TEST_F(HeldInputTest, AKeyPressedUnderThePauseMovesThePlayerOnResume) {
    ASSERT_NE(start(), nullptr);
    scene->menuPauseCallback(nullptr);
    // The press arrives while the level is paused and is not repeated, so the resume has to look
    // at what is held now.
    input.dispatchKeyPressed(engine::KeyCode::KEY_RIGHT_ARROW);
    scene->resumeSceneCallback(GameScene::RESUME_AFTER_PAUSE);
    expectWalkingRight("after the pause");
}

TEST_F(HeldInputTest, AMoveHeldIntoAFigureChangeGoesOn) {
    ASSERT_NE(start(), nullptr);
    input.dispatchKeyPressed(engine::KeyCode::KEY_RIGHT_ARROW);
    step(2);
    scene->upgradePlayer(1);
    expectWalkingRight("after the figure change");
    // The release must still reach the new figure; a held direction carried over without it would
    // never end.
    input.dispatchKeyReleased(engine::KeyCode::KEY_RIGHT_ARROW);
    EXPECT_EQ(player()->getMovementState(), GameObject::STOP);
}
