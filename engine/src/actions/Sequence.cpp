/*
 * Runs its children one after another as a single interval. step() starts the current child, gives
 * it the frame's time through stepChild(), stops it when it ends and passes the remaining time to
 * the next. The end is decided by the children having finished, not by the summed duration.
 */
#include "ChildStep.h"
#include "base/Autoreleased.h"
#include "engine/actions/Actions.h"

namespace engine {

template <typename Actions>
Sequence* Sequence::build(const Actions& actions) {
    auto* sequence = new Sequence();
    ChildActions& children = sequence->_actions;
    const bool valid = retainChildren(actions, children);
    float duration = 0;
    for (size_t i = 0; i < children.size(); ++i) duration += children[i].action->getDuration();
    sequence->initWithDuration(duration);
    return autoreleased(sequence, valid);
}

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) { return build(actions); }

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) { return build(actions); }

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _current = 0;
    _currentStarted = false;
    _currentElapsed = 0;
    // A sequence without children is done before its first step.
    _done = _actions.empty();
}

void Sequence::step(float dt) {
    float budget = std::max(dt, 0.0f);
    // With children of 0.1 s and 0.5 s, a step of 0.25 s ends the first and gives the second 0.15
    // s.
    while (_current < _actions.size()) {
        FiniteTimeAction& action = *_actions[_current].action;
        if (!_currentStarted) {
            // Started only when its turn comes, a child reads the node's state as the one before
            // left it.
            action.startWithTarget(_target);
            _currentStarted = true;
            _currentElapsed = 0;
        }
        const bool finished = stepChild(action, _currentElapsed, budget);
        if (!_target) return;  // the step stopped this sequence (its node was removed)
        if (!finished) return;
        action.stop();
        _currentStarted = false;
        ++_current;
    }
    _done = true;
}

bool Sequence::isDone() const { return _done; }

void Sequence::stop() {
    // Earlier children were stopped in step() and later ones never started, so only the current
    // one is left.
    if (_currentStarted && _current < _actions.size()) _actions[_current].action->stop();
    _currentStarted = false;
    ActionInterval::stop();
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (size_t i = 0; i < _actions.size(); ++i) copies.push_back(_actions[i].action->clone());
    return Sequence::create(copies);
}

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (size_t i = _actions.size(); i-- > 0;) {
        FiniteTimeAction* action = _actions[i].action->reverse();
        // One child that cannot be reversed makes the whole sequence irreversible, so callers must
        // expect null.
        if (!action) return nullptr;
        reversed.push_back(action);
    }
    return Sequence::create(reversed);
}

}  // namespace engine
