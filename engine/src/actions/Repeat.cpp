#include <limits>

#include "ChildStep.h"
#include "base/Autoreleased.h"
#include "engine/actions/Actions.h"

namespace engine {

namespace {

// An inner action shorter than this runs once per frame: more rounds within one frame could never
// be seen, and a tiny duration would loop thousands of times per frame, or forever once the rest
// of the frame's time no longer shrinks when a round is taken from it.
constexpr float SHORTEST_ROUND = 1e-3f;

}  // namespace

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    auto* repeat = new Repeat();
    repeat->_inner = action;
    repeat->_times = times;
    repeat->initWithDuration(action ? action->getDuration() * static_cast<float>(times) : 0);
    return autoreleased(repeat, action != nullptr);
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _count = 0;
    _innerStarted = false;
}

void Repeat::step(float dt) {
    float budget = std::max(dt, 0.0f);
    while (_count < _times) {
        if (!_innerStarted) {
            _inner->startWithTarget(_target);
            _innerStarted = true;
            _innerElapsed = 0;
        }
        const bool finished = stepChild(*_inner, _innerElapsed, budget);
        if (!_target || !finished) return;
        _inner->stop();
        _innerStarted = false;
        ++_count;
    }
}

bool Repeat::isDone() const { return _count >= _times; }

void Repeat::stop() {
    if (_innerStarted) _inner->stop();
    _innerStarted = false;
    ActionInterval::stop();
}

Repeat* Repeat::clone() const { return Repeat::create(_inner->clone(), _times); }

RepeatForever* RepeatForever::create(ActionInterval* action) {
    auto* repeat = new RepeatForever();
    repeat->_inner = action;
    // Endless, so that a sequence holding it never moves past it.
    repeat->setDuration(std::numeric_limits<float>::infinity());
    return autoreleased(repeat, action != nullptr);
}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
    _innerElapsed = 0;
}

void RepeatForever::step(float dt) {
    float budget = std::max(dt, 0.0f);
    const bool instant = _inner->getDuration() < SHORTEST_ROUND;
    for (;;) {
        const bool finished = stepChild(*_inner, _innerElapsed, budget);
        if (!_target || !finished) return;
        _inner->stop();
        _inner->startWithTarget(_target);
        _innerElapsed = 0;
        if (instant || budget <= 0) return;
    }
}

void RepeatForever::stop() {
    _inner->stop();
    ActionInterval::stop();
}

RepeatForever* RepeatForever::clone() const {
    return RepeatForever::create(static_cast<ActionInterval*>(_inner->clone()));
}

}  // namespace engine
