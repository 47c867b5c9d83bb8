#pragma once

#include <functional>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

class Node;

// A listener is bound to a node: it receives events only while that node is running and
// visible (all its ancestors too). Listeners are ordered front-most node first.
class EventListener : public Ref {
public:
    enum class Type { TOUCH_ONE_BY_ONE, TOUCH_ALL_AT_ONCE, KEYBOARD, ACCELERATION };

    Type getType() const { return _type; }
    Node* getNode() const { return _node; }
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    bool isRegistered() const { return _node != nullptr; }
    // Internal: set by the dispatcher.
    void setNode(Node* node) { _node = node; }

protected:
    explicit EventListener(Type type) : _type(type) {}

private:
    Type _type;
    Node* _node = nullptr;  // not owning: the node removes its listeners when destroyed
    bool _enabled = true;
};

// Touches one at a time: onTouchBegan returning true claims the touch, so the later moves and
// the end of that touch go to this listener; with swallowing, claimed touches reach no one else.
class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();
    std::function<bool(Touch*)> onTouchBegan;
    std::function<void(Touch*)> onTouchMoved;
    std::function<void(Touch*)> onTouchEnded;
    std::function<void(Touch*)> onTouchCancelled;
    void setSwallowTouches(bool swallow) { _swallow = swallow; }
    bool isSwallowTouches() const { return _swallow; }
    std::vector<int> claimedTouches;  // internal: ids claimed by this listener

private:
    EventListenerTouchOneByOne() : EventListener(Type::TOUCH_ONE_BY_ONE) {}
    bool _swallow = false;
};

// All touches of an event at once.
class EventListenerTouchAllAtOnce : public EventListener {
public:
    static EventListenerTouchAllAtOnce* create();
    std::function<void(const std::vector<Touch*>&)> onTouchesBegan;
    std::function<void(const std::vector<Touch*>&)> onTouchesMoved;
    std::function<void(const std::vector<Touch*>&)> onTouchesEnded;
    std::function<void(const std::vector<Touch*>&)> onTouchesCancelled;

private:
    EventListenerTouchAllAtOnce() : EventListener(Type::TOUCH_ALL_AT_ONCE) {}
};

class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();
    std::function<void(KeyCode)> onKeyPressed;
    std::function<void(KeyCode)> onKeyReleased;

private:
    EventListenerKeyboard() : EventListener(Type::KEYBOARD) {}
};

class EventListenerAcceleration : public EventListener {
public:
    static EventListenerAcceleration* create(std::function<void(const Acceleration&)> callback);
    std::function<void(const Acceleration&)> onAcceleration;

private:
    EventListenerAcceleration() : EventListener(Type::ACCELERATION) {}
};

}  // namespace engine
