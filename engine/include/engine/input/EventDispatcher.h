#pragma once

#include <map>
#include <set>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/input/EventListener.h"

namespace engine {

class Node;

// Delivers input to listeners bound to nodes, front-most node first (the node drawn last in the
// scene graph's order, computed from the running scene at each dispatch, so it works before
// anything was drawn). Listeners of nodes that are not running or not visible (themselves or an
// ancestor) get nothing. Touches go to one-by-one listeners first, then the touches nobody
// swallowed go, all together, to all-at-once listeners. A one-by-one listener that claimed a touch
// hears its end; if its node was hidden meanwhile, it hears onTouchCancelled instead.
// While the director fades out of a scene, until the next one has taken its place, touches and
// key presses reach nobody: the scene being left must not act on them. Key releases and
// cancelled touches still go out. Which keys are held is tracked whatever was delivered, so a
// scene can act on a key pressed before it was shown.
class EventDispatcher {
public:
    static EventDispatcher& getInstance();

    // Retains the listener; it stays until removed or until its node is destroyed.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForNode(Node* node);
    void removeAllEventListeners();
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

    // Called by the platform layer. Locations are in points (see Touch).
    void dispatchTouchesBegan(const std::vector<std::pair<int, Vec2>>& touches);
    void dispatchTouchesMoved(const std::vector<std::pair<int, Vec2>>& touches);
    void dispatchTouchesEnded(const std::vector<std::pair<int, Vec2>>& touches);
    void dispatchTouchesCancelled(const std::vector<std::pair<int, Vec2>>& touches);
    void dispatchKeyPressed(KeyCode key);
    void dispatchKeyReleased(KeyCode key);
    void dispatchAcceleration(const Acceleration& acceleration);
    bool isKeyHeld(KeyCode key) const { return _heldKeys.count(key) > 0; }
    // Forgets the held keys and the last input without telling anyone (a new run of the director).
    void forgetInputState() {
        _heldKeys.clear();
        forgetLastInput();
    }

    size_t getListenerCount() const { return _listeners.size(); }
    // Whether the newest input was a touch rather than a key: true until the first key, as on a
    // phone. Events dispatched while disabled count too.
    bool wasLastInputTouch() const { return _lastInputTouch; }
    void forgetLastInput() { _lastInputTouch = true; }

private:
    EventDispatcher() = default;
    enum class TouchPhase { BEGAN, MOVED, ENDED, CANCELLED };
    // Listeners that receive events now, front-most first, held for the dispatch.
    std::vector<RefPtr<EventListener>> orderedListeners(EventListener::Type type) const;
    std::vector<RefPtr<Touch>> trackTouches(TouchPhase phase,
                                            const std::vector<std::pair<int, Vec2>>& touches);
    void dispatchTouches(TouchPhase phase, const std::vector<std::pair<int, Vec2>>& touches);
    static bool acceptsInput();
    static bool stillListening(const EventListener& listener);
    // True when the listener took the touch so that no one after it may see it.
    bool deliverOneByOne(EventListenerTouchOneByOne& listener, TouchPhase phase, Touch* touch);
    void releaseClaims(const std::vector<RefPtr<Touch>>& touches);
    std::vector<RefPtr<EventListener>> _listeners;
    std::map<int, RefPtr<Touch>> _touches;
    std::set<KeyCode> _heldKeys;
    bool _enabled = true;
    bool _lastInputTouch = true;
};

}  // namespace engine
