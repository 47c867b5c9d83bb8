#include "ChildStep.h"
#include "base/Autoreleased.h"
#include "engine/actions/Actions.h"

namespace engine {

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* spawn = new Spawn();
    const bool valid = retainChildren(actions, spawn->_actions);
    float duration = 0;
    for (const auto& action : spawn->_actions) duration = std::max(duration, action->getDuration());
    spawn->initWithDuration(duration);
    return autoreleased(spawn, valid);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _stopped.assign(_actions.size(), false);
    for (const auto& action : _actions) action->startWithTarget(target);
}

void Spawn::step(float dt) {
    for (size_t i = 0; i < _actions.size(); ++i) {
        if (_stopped[i]) continue;
        _actions[i]->step(dt);
        if (!_target) return;  // the step stopped this spawn (its node was removed)
        if (_actions[i]->isDone()) {
            _actions[i]->stop();
            _stopped[i] = true;
        }
    }
}

bool Spawn::isDone() const {
    for (bool stopped : _stopped)
        if (!stopped) return false;
    return true;
}

void Spawn::stop() {
    for (size_t i = 0; i < _actions.size() && i < _stopped.size(); ++i)
        if (!_stopped[i]) _actions[i]->stop();
    _stopped.assign(_actions.size(), true);
    ActionInterval::stop();
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (const auto& action : _actions) copies.push_back(action->clone());
    return Spawn::create(copies);
}

}  // namespace engine
