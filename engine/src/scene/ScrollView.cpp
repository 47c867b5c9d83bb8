/*
 * Shows a tall container node through a fixed view and moves it vertically by touch, by timed
 * scrolling or by springing back. Children added to the view go into the container, so moving that
 * one node scrolls them all. The container's y runs from minContainerY(), where the top shows, up
 * to 0, where the bottom shows. update() gives a timed scroll precedence and lets content spring
 * back only when no finger drags it. The touch listener lives from onEnter() to onExit().
 */
#include "engine/scene/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "base/Autoreleased.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"

namespace engine {

namespace {

// While overscrolled, a drag moves the content by this share of the finger's movement.
constexpr float OVERSCROLL_RESISTANCE = 0.5f;

}  // namespace

ScrollView* ScrollView::create(const Size& viewSize) {
    auto* view = new ScrollView();
    return autoreleased(view, view->init(viewSize));
}

bool ScrollView::init(const Size& viewSize) {
    if (!Layer::init()) return false;
    // The container has to exist before setViewSize() below, which reads its size.
    _container = Node::create();
    _container->setAnchorPoint(Vec2::ZERO);
    _container->setContentSize(viewSize);
    // Qualified and with all three arguments: the shorter forms would land in our own overrides.
    Layer::addChild(_container, 0, INVALID_TAG);
    setViewSize(viewSize);
    return true;
}

void ScrollView::addChild(Node* child) {
    if (child) {
        _container->addChild(child);
    } else {
        log("scroll view", "a missing node was not added");
    }
}

void ScrollView::addChild(Node* child, int localZOrder) {
    if (child) {
        _container->addChild(child, localZOrder);
    } else {
        log("scroll view", "a missing node was not added");
    }
}

void ScrollView::addChild(Node* child, int localZOrder, int tag) {
    if (child) {
        _container->addChild(child, localZOrder, tag);
    } else {
        log("scroll view", "a missing node was not added");
    }
}

void ScrollView::removeAllChildren(bool cleanup) { _container->removeAllChildren(cleanup); }

void ScrollView::setInnerContainerSize(const Size& size) {
    // A container at least as tall as the view keeps minContainerY() at or below 0, as std::clamp
    // needs its lower bound not to exceed the upper.
    _container->setContentSize(Size(size.width, std::max(size.height, getContentSize().height)));
    jumpToTop();
}

const Size& ScrollView::getInnerContainerSize() const { return _container->getContentSize(); }

void ScrollView::setViewSize(const Size& size) {
    setContentSize(size);
    // Applied again after the view's size is set, since the container's least height depends on
    // it. This also returns the content to the top.
    setInnerContainerSize(_container->getContentSize());
}

// A view 200 high over content 500 high gives -300, which puts the content's top edge at -300 +
// 500 = 200, level with the view's.
float ScrollView::minContainerY() const { return getContentSize().height - getInnerContainerSize().height; }

float ScrollView::maxContainerY() const { return 0; }

void ScrollView::setContainerY(float y) { _container->setPositionY(y); }

float ScrollView::getScrolledDistance() const { return _container->getPositionY() - minContainerY(); }

void ScrollView::jumpToTop() {
    _autoScrollDuration = 0;
    setContainerY(minContainerY());
}

void ScrollView::scrollToBottom(float seconds, bool attenuated) {
    // Written this way round, the test also catches NaN; a duration of 0 would otherwise be a
    // divisor in stepAutoScroll().
    if (!(seconds > 0)) {
        _autoScrollDuration = 0;
        setContainerY(maxContainerY());
        return;
    }
    _autoScrollTime = 0;
    _autoScrollDuration = seconds;
    _autoScrollStartY = _container->getPositionY();
    _autoScrollEndY = maxContainerY();
    _autoScrollAttenuated = attenuated;
}

void ScrollView::update(float dt) {
    if (isAutoScrolling()) {
        stepAutoScroll(dt);
    } else if (!_dragging) {
        stepBounce(dt);
    }
}

// Cubic ease-out: full speed at the start, coming to rest at the end.
void ScrollView::stepAutoScroll(float dt) {
    _autoScrollTime += dt;
    // The cap makes a long frame land exactly on the end position. Halfway through, the eased
    // share is already 1 - 0.125 = 0.875.
    const float t = std::min(1.0f, _autoScrollTime / _autoScrollDuration);
    const float eased = _autoScrollAttenuated ? 1 - std::pow(1 - t, 3.0f) : t;
    setContainerY(_autoScrollStartY + (_autoScrollEndY - _autoScrollStartY) * eased);
    if (t >= 1) _autoScrollDuration = 0;
}

// Overscrolled content springs back, covering a fixed share of the distance each second.
void ScrollView::stepBounce(float dt) {
    constexpr float RETURN_RATE = 12;
    constexpr float SNAP_DISTANCE = 0.5f;
    const float y = _container->getPositionY();
    // Within the limits the target is y itself, and nothing moves.
    const float target = std::clamp(y, minContainerY(), maxContainerY());
    if (y == target) return;
    // A step of 1/60 s covers 0.2 of the way, so content 10 past the edge moves to 8. The cap
    // keeps steps longer than 1/12 s from overshooting.
    const float next = y + (target - y) * std::min(1.0f, dt * RETURN_RATE);
    // Shares of a shrinking distance would only creep towards the target, so the last half point
    // is skipped.
    setContainerY(std::abs(target - next) < SNAP_DISTANCE ? target : next);
}

bool ScrollView::onTouchBegan(Touch* touch) {
    Rect view;
    // getClipRect() must run before containsPoint(), as it fills the rectangle, in world space.
    if (!_touchEnabled || !getClipRect(view) || !view.containsPoint(touch->getLocation())) return false;
    _dragging = true;
    // The finger takes over from a timed scroll, which would otherwise keep setting the position.
    _autoScrollDuration = 0;
    return true;
}

void ScrollView::onTouchMoved(Touch* touch) {
    if (!_dragging) return;
    // Both points are converted to the view's space, so the content keeps up with the finger when
    // the view is scaled.
    const float dy =
        convertToNodeSpace(touch->getLocation()).y - convertToNodeSpace(touch->getPreviousLocation()).y;
    const float y = _container->getPositionY();
    // Judged before the move: the step that crosses the edge still counts in full, and resistance
    // starts with the next one.
    const bool outside = y < minContainerY() || y > maxContainerY();
    if (!_bounce) {
        setContainerY(std::clamp(y + dy, minContainerY(), maxContainerY()));
    } else {
        setContainerY(y + (outside ? dy * OVERSCROLL_RESISTANCE : dy));
    }
}

bool ScrollView::getClipRect(Rect& worldRect) const {
    const Size& size = getContentSize();
    worldRect = getNodeToWorldTransform().apply(Rect(0, 0, size.width, size.height));
    return true;
}

void ScrollView::onEnter() {
    Layer::onEnter();
    scheduleUpdate();
    _listener = EventListenerTouchOneByOne::create();
    _listener->onTouchBegan = [this](Touch* touch) { return onTouchBegan(touch); };
    _listener->onTouchMoved = [this](Touch* touch) { onTouchMoved(touch); };
    _listener->onTouchEnded = [this](Touch*) { _dragging = false; };
    _listener->onTouchCancelled = [this](Touch*) { _dragging = false; };
    EventDispatcher::getInstance().addEventListenerWithSceneGraphPriority(_listener, this);
}

void ScrollView::onExit() {
    // The callbacks capture this view, so the listener is taken out when the view leaves the
    // stage.
    if (_listener) EventDispatcher::getInstance().removeEventListener(_listener);
    _listener = nullptr;
    // No touch end arrives once the listener is gone, and a flag left set would keep stepBounce()
    // from running after the next entry.
    _dragging = false;
    Layer::onExit();
}

}  // namespace engine
