#pragma once

#include <map>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/input/EventListener.h"

namespace engine {

class Node;

// Delivers input to listeners bound to nodes, front-most node first (the node drawn last in the
// scene graph's order). Listeners of nodes that are not running or not visible get nothing.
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

    size_t getListenerCount() const { return _listeners.size(); }

private:
    std::vector<EventListener*> orderedListeners(EventListener::Type type) const;
    std::vector<RefPtr<EventListener>> _listeners;
    std::map<int, RefPtr<Touch>> _touches;
    bool _enabled = true;
};

}  // namespace engine
