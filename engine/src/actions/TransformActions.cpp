/*
 * Moves, scales and rotates a node over time. The To actions run to a fixed end, the By actions by
 * an amount relative to the node's state at the start, which startWithTarget() reads anew for each
 * run. Most values are computed from that start and t, not added up frame by frame, so rounding
 * errors do not pile up; MoveBy differs, as it takes in moves made by others.
 */
#include <cmath>

#include "base/Autoreleased.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace engine {

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    auto* action = new MoveTo();
    action->initWithDuration(duration);
    action->_end = position;
    return autoreleased(action);
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getPosition();
}

void MoveTo::update(float t) {
    // The position is set outright, so a move made by something else during the run is
    // overwritten.
    if (_target) _target->setPosition(_start + (_end - _start) * t);
}

MoveTo* MoveTo::clone() const { return MoveTo::create(_duration, _end); }

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    auto* action = new MoveBy();
    action->initWithDuration(duration);
    action->_delta = delta;
    return autoreleased(action);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Both begin equal to the node's position, so the first update() sees no outside move.
    _start = _previous = target->getPosition();
}

void MoveBy::update(float t) {
    if (!_target) return;
    // Moves made by others since the last frame are kept, so several MoveBys add up.
    _start += _target->getPosition() - _previous;
    // With a start of 0 and a delta of 100, t = 0.5 gives 50. If something else then shifts the
    // node to 60, _start becomes 10 and the run ends at 110.
    _previous = _start + _delta * t;
    _target->setPosition(_previous);
}

MoveBy* MoveBy::clone() const { return MoveBy::create(_duration, _delta); }
MoveBy* MoveBy::reverse() const { return MoveBy::create(_duration, -_delta); }

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float sx, float sy) {
    auto* action = new ScaleTo();
    action->initWithDuration(duration);
    action->_endX = sx;
    action->_endY = sy;
    return autoreleased(action);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startX = target->getScaleX();
    _startY = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (_target) _target->setScale(_startX + (_endX - _startX) * t, _startY + (_endY - _startY) * t);
}

ScaleTo* ScaleTo::clone() const { return ScaleTo::create(_duration, _endX, _endY); }

ScaleBy* ScaleBy::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleBy* ScaleBy::create(float duration, float sx, float sy) {
    auto* action = new ScaleBy();
    action->initWithDuration(duration);
    action->_byX = sx;
    action->_byY = sy;
    return autoreleased(action);
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // The end is known only once the base has read the current scale: 2 with a factor of 1.5 ends
    // at 3. ScaleTo::update() does the rest.
    _endX = _startX * _byX;
    _endY = _startY * _byY;
}

ScaleBy* ScaleBy::clone() const { return ScaleBy::create(_duration, _byX, _byY); }

ScaleBy* ScaleBy::reverse() const {
    // A zero factor cannot be undone.
    if (_byX == 0 || _byY == 0) return nullptr;
    // A factor of 2 reverses to 0.5, so running both leads back to the first scale.
    return ScaleBy::create(_duration, 1 / _byX, 1 / _byY);
}

RotateBy* RotateBy::create(float duration, float degrees) {
    auto* action = new RotateBy();
    action->initWithDuration(duration);
    action->_delta = degrees;
    return autoreleased(action);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getRotation();
}

void RotateBy::update(float t) {
    // The angle is not wrapped, so 720 degrees makes two full turns.
    if (_target) _target->setRotation(_start + _delta * t);
}

RotateBy* RotateBy::clone() const { return RotateBy::create(_duration, _delta); }
RotateBy* RotateBy::reverse() const { return RotateBy::create(_duration, -_delta); }

RotateTo* RotateTo::create(float duration, float degrees) {
    auto* action = new RotateTo();
    action->initWithDuration(duration);
    action->_end = degrees;
    return autoreleased(action);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getRotation();
}

void RotateTo::update(float t) {
    if (!_target) return;
    // The short way round: the difference is brought into [-180, 180).
    float difference = std::fmod(_end - _start, 360.0f);
    // fmod leaves a value between -360 and 360, so one correction is enough. From 350 to 10 the
    // difference is -340 and becomes 20; an exact half turn of 180 becomes -180.
    if (difference >= 180) difference -= 360;
    if (difference < -180) difference += 360;
    // The run from 350 to 10 ends at 370: the same direction as 10, but not the same number.
    _target->setRotation(_start + difference * t);
}

RotateTo* RotateTo::clone() const { return RotateTo::create(_duration, _end); }

}  // namespace engine
