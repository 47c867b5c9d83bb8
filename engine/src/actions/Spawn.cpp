/*
 * Runs its children side by side on one node, for as long as the longest of them takes. Each
 * child's stopped flag says whether it still needs steps: startWithTarget() clears the flags,
 * step() sets one when its child ends, and the spawn is done once all are set.
 */
#include "ChildStep.h"
#include "base/Autoreleased.h"
#include "engine/actions/Actions.h"

namespace engine {

template <typename Actions>
Spawn* Spawn::build(const Actions& actions) {
    auto* spawn = new Spawn();
    ChildActions& children = spawn->_actions;
    const bool valid = retainChildren(actions, children);
    float duration = 0;
    for (size_t i = 0; i < children.size(); ++i) {
        duration = std::max(duration, children[i].action->getDuration());
        children[i].stopped = true;  // none runs before the spawn starts
    }
    spawn->initWithDuration(duration);
    return autoreleased(spawn, valid);
}

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) { return build(actions); }

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) { return build(actions); }

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // A loop of its own, so that isDone() and stop() count all children as running before the
    // first one starts.
    for (size_t i = 0; i < _actions.size(); ++i) _actions[i].stopped = false;
    for (size_t i = 0; i < _actions.size(); ++i) _actions[i].action->startWithTarget(target);
}

void Spawn::step(float dt) {
    for (size_t i = 0; i < _actions.size(); ++i) {
        ChildActions::Child& child = _actions[i];
        if (child.stopped) continue;
        // Each child gets the whole dt, as they share the same time; an interval that overshoots
        // its end clamps its progress to 1.
        child.action->step(dt);
        if (!_target) return;  // the step stopped this spawn (its node was removed)
        if (child.action->isDone()) {
            child.action->stop();
            child.stopped = true;
        }
    }
}

bool Spawn::isDone() const {
    for (size_t i = 0; i < _actions.size(); ++i)
        if (!_actions[i].stopped) return false;
    return true;
}

void Spawn::stop() {
    for (size_t i = 0; i < _actions.size(); ++i) {
        if (!_actions[i].stopped) _actions[i].action->stop();
        // With the flag set, a repeated stop() passes over this child.
        _actions[i].stopped = true;
    }
    ActionInterval::stop();
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (size_t i = 0; i < _actions.size(); ++i) copies.push_back(_actions[i].action->clone());
    return Spawn::create(copies);
}

}  // namespace engine
