// The base frame step as a table: impulses, gravity, caps and the horizontal step, on figure 0
// (y speed 8, x speed 20) with the tile unit of 32 points.
#include "config/GameConfig.h"
#include "engine/base/RefPtr.h"
#include "game/level/LevelHarness.h"
#include "objects/Player.h"
#include "objects/Prototypes.h"

namespace {

constexpr float dt = 1.0f / 60;
// -10 * 32 / 60, about -5.33 points per second added in each frame.
constexpr float gravityStep = -10 * 32 * dt;  // one frame of gravity

// The first group of fields is set on the player before the step. dx is the expected change of the
// desired x position, signed by the heading, whereas the x velocity carries no direction.
struct Case {
    const char* name;
    GameObject::JumpStateEnum jump;
    bool onGround;
    engine::Vec2 velocity;
    GameObject::HeadingStateEnum heading;
    GameObject::MovementStateEnum movement;
    // Expected after one frame step.
    GameObject::JumpStateEnum jumpAfter;
    engine::Vec2 velocityAfter;
    float dx;
};

using Jump = GameObject::JumpStateEnum;
constexpr auto R = GameObject::RIGHT;
constexpr auto L = GameObject::LEFT;
constexpr auto STOP = GameObject::STOP;
constexpr auto MOVE = GameObject::MOVE;

// A full jump is 8 * 32 = 256, cut to 5 * 32 = 160. A double jump adds half of it, 128, and a
// bounce a quarter, 64, each with gravity on top; falling at -100 leaves 28 of the 128. Sideways,
// 50 drops to 45 in one step, and 45 / 60 gives the 0.75 of drift. Walking adds 20 * 32 / 60,
// about 10.67, and the result is held between 0 and 3 * 32 = 96.
const Case cases[] = {
    {"a jump on the ground, capped at five tile units",
     Jump::JUMP,
     true,
     {0, 0},
     R,
     STOP,
     Jump::JUMPING,
     {0, 160},
     0},
    {"a jump asked in the air waits", Jump::JUMP, false, {0, 0}, R, STOP, Jump::JUMP, {0, gravityStep}, 0},
    {"a double jump adds half",
     Jump::DOUBLE_JUMP,
     false,
     {0, 0},
     R,
     STOP,
     Jump::DOUBLE_JUMPING,
     {0, 128 + gravityStep},
     0},
    {"a double jump while falling is weaker",
     Jump::DOUBLE_JUMP,
     false,
     {0, -100},
     R,
     STOP,
     Jump::DOUBLE_JUMPING,
     {0, 28 + gravityStep},
     0},
    {"a bounce adds a quarter",
     Jump::BOUNCE,
     false,
     {0, 0},
     R,
     STOP,
     Jump::BOUNCING,
     {0, 64 + gravityStep},
     0},
    {"landed lasts one step", Jump::LANDED, true, {0, 0}, R, STOP, Jump::NO_JUMP, {0, gravityStep}, 0},
    {"a dive is capped at five tile units", Jump::DIVE, false, {0, 0}, R, STOP, Jump::DIVE, {0, -160}, 0},
    {"a dive on the ground adds nothing", Jump::DIVE, true, {0, 0}, R, STOP, Jump::DIVE, {0, gravityStep}, 0},
    {"a diving object gets no drive", Jump::DIVE, false, {0, 0}, R, MOVE, Jump::DIVE, {0, -160}, 0},
    {"facing left it drifts on",
     Jump::NO_JUMP,
     true,
     {50, 0},
     L,
     STOP,
     Jump::NO_JUMP,
     {45, gravityStep},
     -0.75f},
    {"facing right it stops at once",
     Jump::NO_JUMP,
     true,
     {50, 0},
     R,
     STOP,
     Jump::NO_JUMP,
     {45, gravityStep},
     0},
    {"x speed is never negative", Jump::NO_JUMP, true, {-30, 0}, L, MOVE, Jump::NO_JUMP, {0, gravityStep}, 0},
    {"walking builds up speed",
     Jump::NO_JUMP,
     true,
     {0, 0},
     R,
     MOVE,
     Jump::NO_JUMP,
     {20 * 32 * dt, gravityStep},
     20 * 32 * dt* dt},
    {"x speed is capped at three tile units",
     Jump::NO_JUMP,
     true,
     {200, 0},
     L,
     MOVE,
     Jump::NO_JUMP,
     {96, gravityStep},
     -96 * dt},
};

}  // namespace

using PhysicsTest = LevelHarness;

TEST_F(PhysicsTest, OneFrameStep) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh clone for each case, so no velocity or state carries over from the row before.
        const engine::RefPtr<Player> player(Prototypes::getInstance().getPlayerObject(0)->clone(nullptr));
        player->setPosition(engine::Vec2(100, 100));
        player->setJumpState(c.jump);
        player->setOnGround(c.onGround);
        player->setVelocity(c.velocity);
        player->setHeadingState(c.heading);
        player->setMovementState(c.movement);
        // The qualified call runs the base class step itself, without virtual dispatch to whatever
        // Player does in its own update.
        player->GameObject::update(dt);
        EXPECT_EQ(player->getJumpState(), c.jumpAfter);
        EXPECT_NEAR(player->getVelocity().x, c.velocityAfter.x, 1e-3);
        EXPECT_NEAR(player->getVelocity().y, c.velocityAfter.y, 1e-3);
        EXPECT_NEAR(player->getDesiredPosition().x - 100, c.dx, 1e-4);
        // The vertical move uses the velocity after the impulse, gravity and cap: the capped jump
        // goes up 160 / 60, about 2.67 points, in this frame.
        EXPECT_NEAR(player->getDesiredPosition().y - 100, c.velocityAfter.y * dt, 1e-4);
        // The frame step never moves the node itself: the tile collision does.
        EXPECT_EQ(player->getPosition(), engine::Vec2(100, 100));
    }
}

TEST_F(PhysicsTest, TheLastGroundPositionFollowsOnlyOnTheGround) {
    const engine::RefPtr<Player> player(Prototypes::getInstance().getPlayerObject(0)->clone(nullptr));
    player->setPosition(engine::Vec2(100, 100));
    player->setOnGround(false);
    player->GameObject::update(dt);
    // The object stands at (100, 100), so a position still at (0, 0) shows that the step in the
    // air recorded nothing.
    EXPECT_EQ(player->getLastGroundPosition(), engine::Vec2(0, 0));
    player->setOnGround(true);
    // The velocity from the first step is kept, so gravity has now been added twice: about -10.67,
    // a move of -0.18 points. The recorded y is therefore about 100.18, slightly above the object.
    player->GameObject::update(dt);
    // Two frames of gravity from rest make this frame's step; taking it back gives the place
    // before it.
    EXPECT_NEAR(player->getLastGroundPosition().y, 100 - 2 * gravityStep * dt, 1e-4);
}
