/*
 * Picks one pose per step by fixed precedence: death, hurt, attack, air poses, landing, then
 * walking or idling, with counters that carry the short poses over several steps.
 */
#include "objects/Pose.h"

PoseEnum PoseTracker::next(const PoseInput& in) {
    if (_dying) return PoseEnum::DEATH;
    if (in.airborne) {
        _airFrames += 1;
        _landLeft = 0;
    } else {
        // Ten steps in the air start a landing; nine do not.
        if (_airFrames >= minAirFrames) _landLeft = landFrames;
        _airFrames = 0;
    }
    if (_hurtLeft > 0) {
        _hurtLeft -= 1;
        return PoseEnum::HURT;
    }
    if (in.attacking) return PoseEnum::ATTACK;
    if (in.airborne) {
        if (in.falling && in.showsFall) return PoseEnum::FALL;
        if (in.rising) return in.secondJump ? PoseEnum::SPIN : PoseEnum::RISE;
        return PoseEnum::KEEP;
    }
    if (_landLeft > 0) {
        _landLeft -= 1;
        return PoseEnum::LAND;
    }
    return in.moving ? PoseEnum::WALK : PoseEnum::IDLE;
}
