/*
 * Actions that do one thing to a node and are over: show, hide, flip, place, call a function or
 * remove the node. ActionInstant::step() marks the action done and then calls update(1), so the
 * progress argument is ignored here. What create() stores is handed on by clone() to a new action,
 * which has its own run.
 */
#include "base/Autoreleased.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace engine {

Show* Show::create() { return autoreleased(new Show()); }
void Show::update(float) {
    if (_target) _target->setVisible(true);
}
Show* Show::clone() const { return Show::create(); }

Hide* Hide::create() { return autoreleased(new Hide()); }
void Hide::update(float) {
    if (_target) _target->setVisible(false);
}
Hide* Hide::clone() const { return Hide::create(); }

FlipX* FlipX::create(bool flipped) {
    auto* action = new FlipX();
    action->_flipped = flipped;
    return autoreleased(action);
}
void FlipX::update(float) {
    if (_target) _target->setFlippedX(_flipped);
}
FlipX* FlipX::clone() const { return FlipX::create(_flipped); }

Place* Place::create(const Vec2& position) {
    auto* action = new Place();
    action->_position = position;
    return autoreleased(action);
}
void Place::update(float) {
    if (_target) _target->setPosition(_position);
}
Place* Place::clone() const { return Place::create(_position); }

CallFunc* CallFunc::create(std::function<void()> callback) {
    auto* action = new CallFunc();
    action->_callback = std::move(callback);
    return autoreleased(action);
}
void CallFunc::update(float) {
    // Calling an empty std::function throws, so a missing callback simply does nothing.
    if (_callback) _callback();
}
// The callback is copied, but whatever it captured by pointer or reference is shared between both
// actions.
CallFunc* CallFunc::clone() const { return CallFunc::create(_callback); }

RemoveSelf* RemoveSelf::create() { return autoreleased(new RemoveSelf()); }
void RemoveSelf::update(float) {
    // The removal stops this action too, which clears _target: keep the node for the call.
    if (Node* target = _target) target->removeFromParent(true);
}
RemoveSelf* RemoveSelf::clone() const { return RemoveSelf::create(); }

}  // namespace engine
