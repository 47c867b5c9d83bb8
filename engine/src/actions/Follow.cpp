/*
 * Scrolls a target node so that a followed node stays in the middle of the visible area, within a
 * boundary if one is given. startWithTarget() works out the screen centre and the limits once, so
 * a later change of the visible size is not picked up during the run. Each step() sets the
 * position outright, without easing, until the followed node stops running.
 */
#include <algorithm>

#include "base/Autoreleased.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Director.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

// The followed node's anchor in the target's own space (it may sit deeper than a direct child).
Vec2 positionInTarget(const Node& followed, const Node& target) {
    // The position is in the parent's space, so each ancestor below the target applies its
    // transform in turn. For a direct child the loop does nothing.
    Vec2 position = followed.getPosition();
    for (const Node* node = followed.getParent(); node && node != &target; node = node->getParent())
        position = node->getNodeToParentTransform().apply(position);
    return position;
}

}  // namespace

Follow* Follow::create(Node* followed, const Rect& boundary) {
    auto* follow = new Follow();
    follow->_followed = followed;
    follow->_boundary = boundary;
    follow->_bounded = boundary.size.width > 0 && boundary.size.height > 0;
    return autoreleased(follow, followed != nullptr);
}

void Follow::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    const Director& director = Director::getInstance();
    const Vec2 origin = director.getVisibleOrigin();
    const Size visible = director.getVisibleSize();
    _halfScreen = origin + Vec2(visible.width / 2, visible.height / 2);
    if (!_bounded) return;
    // The view [origin - position, origin - position + visible] must stay inside the boundary.
    _leftBound = origin.x + visible.width - _boundary.getMaxX();
    // With origin 0, a view 480 wide and a boundary from 0 to 1000, x may go from -520 to 0.
    _rightBound = origin.x - _boundary.getMinX();
    _bottomBound = origin.y + visible.height - _boundary.getMaxY();
    _topBound = origin.y - _boundary.getMinY();
    // A boundary smaller than the screen: centre it.
    if (_rightBound < _leftBound) _leftBound = _rightBound = (_leftBound + _rightBound) / 2;
    // std::clamp in step() needs its low bound no higher than its high one, which this also
    // ensures.
    if (_topBound < _bottomBound) _bottomBound = _topBound = (_bottomBound + _topBound) / 2;
}

void Follow::step(float dt) {
    (void)dt;
    if (!_target) return;
    // With the centre at 240 and the followed node at 700, the target goes to -460.
    Vec2 wanted = _halfScreen - positionInTarget(*_followed, *_target);
    if (_bounded) {
        wanted.x = std::clamp(wanted.x, _leftBound, _rightBound);
        wanted.y = std::clamp(wanted.y, _bottomBound, _topBound);
    }
    _target->setPosition(wanted);
}

bool Follow::isDone() const { return !_followed->isRunning(); }

Follow* Follow::clone() const { return Follow::create(_followed.get(), _boundary); }

}  // namespace engine
