#include "ChildStep.h"
#include "base/Autoreleased.h"
#include "engine/actions/Actions.h"

namespace engine {

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* sequence = new Sequence();
    const bool valid = retainChildren(actions, sequence->_actions);
    float duration = 0;
    for (const auto& action : sequence->_actions) duration += action->getDuration();
    sequence->initWithDuration(duration);
    return autoreleased(sequence, valid);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _current = 0;
    _currentStarted = false;
    _currentElapsed = 0;
    _done = _actions.empty();
}

void Sequence::step(float dt) {
    float budget = std::max(dt, 0.0f);
    while (_current < _actions.size()) {
        FiniteTimeAction& action = *_actions[_current];
        if (!_currentStarted) {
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
    if (_currentStarted && _current < _actions.size()) _actions[_current]->stop();
    _currentStarted = false;
    ActionInterval::stop();
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (const auto& action : _actions) copies.push_back(action->clone());
    return Sequence::create(copies);
}

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (auto it = _actions.rbegin(); it != _actions.rend(); ++it) {
        FiniteTimeAction* action = (*it)->reverse();
        if (!action) return nullptr;
        reversed.push_back(action);
    }
    return Sequence::create(reversed);
}

}  // namespace engine
