// The pose tracker: which pose a run of frame steps shows, and how long the short poses hold.
#include <gtest/gtest.h>

#include <vector>

#include "objects/Pose.h"

namespace {

// The defaults describe an object at rest on the ground. showsFall is true unless cleared, which
// is why falling() below doesn't set it.
PoseInput standing() { return {}; }
PoseInput walking() { return {.moving = true}; }
PoseInput falling() { return {.airborne = true, .falling = true}; }
PoseInput rising() { return {.airborne = true, .rising = true}; }

// The poses of `frames` steps with the same state.
std::vector<PoseEnum> run(PoseTracker& tracker, const PoseInput& in, int frames) {
    // The tracker comes in by reference, so its counters go on from one run to the next. The tests
    // build their sequences on that.
    std::vector<PoseEnum> poses;
    for (int i = 0; i < frames; ++i) poses.push_back(tracker.next(in));
    return poses;
}

std::vector<PoseEnum> repeated(PoseEnum pose, int frames) {
    return std::vector<PoseEnum>(size_t(frames), pose);
}

}  // namespace

TEST(PoseTracker, TheStateChoosesThePose) {
    struct Case {
        const char* name;
        PoseInput in;
        PoseEnum pose;
    } cases[] = {
        {"standing", standing(), PoseEnum::IDLE},
        {"walking", walking(), PoseEnum::WALK},
        {"rising", rising(), PoseEnum::RISE},
        {"rising from a double jump", {.airborne = true, .rising = true, .secondJump = true}, PoseEnum::SPIN},
        {"falling", falling(), PoseEnum::FALL},
        {"falling without a jump or attack keeps its look",
         {.airborne = true, .falling = true, .showsFall = false},
         PoseEnum::KEEP},
        {"level in the air keeps its look", {.airborne = true}, PoseEnum::KEEP},
        {"attacking in the air", {.airborne = true, .falling = true, .attacking = true}, PoseEnum::ATTACK},
        {"attacking on the ground", {.moving = true, .attacking = true}, PoseEnum::ATTACK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new tracker for each case: a landing or hurt pose left over from an earlier row would
        // hide the one its state chooses.
        PoseTracker tracker;
        EXPECT_EQ(tracker.next(c.in), c.pose);
    }
}

TEST(PoseTracker, ALongFallLandsForAFewFramesAStepDownDoesNot) {
    PoseTracker tracker;
    // One frame short of the limit, so touching the ground goes straight to walking.
    run(tracker, falling(), PoseTracker::minAirFrames - 1);
    EXPECT_EQ(tracker.next(walking()), PoseEnum::WALK);

    // Exactly minAirFrames is enough. The landing then covers landFrames steps even though the
    // object is already walking, and the step after it shows the walk.
    run(tracker, falling(), PoseTracker::minAirFrames);
    EXPECT_EQ(run(tracker, walking(), PoseTracker::landFrames),
              repeated(PoseEnum::LAND, PoseTracker::landFrames));
    EXPECT_EQ(tracker.next(walking()), PoseEnum::WALK);

    // Jumping off again cuts the landing short, and it does not come back on the next touch.
    run(tracker, falling(), PoseTracker::minAirFrames);
    tracker.next(standing());
    // Rising wins over the landing that has just begun. This single step in the air is too short
    // to earn a new landing, so the next touch shows IDLE.
    EXPECT_EQ(tracker.next(rising()), PoseEnum::RISE);
    EXPECT_EQ(tracker.next(standing()), PoseEnum::IDLE);
}

TEST(PoseTracker, AHurtHoldsWhateverTheStateAndADeathHoldsUntilReset) {
    PoseTracker tracker;
    // The call itself shows nothing; the pose appears in the following hurtFrames calls of next,
    // and then the state chooses again.
    tracker.hurt();
    EXPECT_EQ(run(tracker, rising(), PoseTracker::hurtFrames),
              repeated(PoseEnum::HURT, PoseTracker::hurtFrames));
    EXPECT_EQ(tracker.next(rising()), PoseEnum::RISE);

    tracker.hurt();
    // Death is asked for while a hurt is still pending and takes its place from the first step. It
    // has no frame count to run out, so 100 steps later it still shows and only reset ends it.
    tracker.die();
    EXPECT_EQ(run(tracker, walking(), 100), repeated(PoseEnum::DEATH, 100));
    tracker.reset();
    EXPECT_EQ(tracker.next(walking()), PoseEnum::WALK);
}
