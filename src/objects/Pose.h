#pragma once

#include <cstdint>

// What a character's look follows from one frame step to the next. Most poses come straight
// from the state (standing, walking, rising, falling); a landing and a hurt are short poses held
// for a few frame steps, and death holds until the figure is restored.
enum class PoseEnum : int32_t { KEEP, IDLE, WALK, RISE, SPIN, FALL, LAND, HURT, DEATH, ATTACK };

// The state a pose is chosen from, sampled in the frame step.
struct PoseInput {
    bool airborne = false;  // off the ground with gravity acting
    bool rising = false;
    bool secondJump = false;  // rising from a double jump: the figure spins
    bool falling = false;
    bool moving = false;
    bool showsFall = true;  // a falling object without a jump or attack keeps its look
    bool attacking = false;
};

class PoseTracker {
public:
    // A fall shorter than this is a step down a ledge, not a landing.
    static constexpr int32_t minAirFrames = 10;
    static constexpr int32_t landFrames = 8;
    static constexpr int32_t hurtFrames = 24;

    // The pose for this frame step; KEEP leaves whatever runs.
    PoseEnum next(const PoseInput& in);
    void hurt() { _hurtLeft = hurtFrames; }
    void die() { _dying = true; }
    bool dying() const { return _dying; }
    void reset() { *this = PoseTracker(); }

private:
    int32_t _airFrames = 0;
    int32_t _landLeft = 0;
    int32_t _hurtLeft = 0;
    bool _dying = false;
};
