#include "engine/actions/Action.h"

#include <algorithm>

namespace engine {

namespace {

// Sums of 1/60 s steps drift by a few ulps; a tenth of a millisecond never hides a real frame.
constexpr float END_TOLERANCE = 1e-4f;

}  // namespace

bool ActionInterval::initWithDuration(float duration) {
    _duration = duration > 0 ? duration : 0;  // negative and NaN durations mean "at once"
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _elapsed = 0;
}

bool ActionInterval::isDone() const { return _elapsed >= _duration - END_TOLERANCE; }

void ActionInterval::step(float dt) {
    _elapsed += std::max(dt, 0.0f);
    update(isDone() ? 1.0f : std::clamp(_elapsed / _duration, 0.0f, 1.0f));
}

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _done = false;
}

void ActionInstant::step(float dt) {
    (void)dt;
    _done = true;
    update(1);
}

}  // namespace engine
