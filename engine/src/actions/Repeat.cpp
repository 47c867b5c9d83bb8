#include <limits>

#include "base/Autoreleased.h"
#include "ChildStep.h"
#include "engine/actions/Actions.h"

namespace engine {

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
    // A zero-length inner action runs once per frame rather than endlessly within one.
    const bool instant = _inner->getDuration() <= 0;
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
