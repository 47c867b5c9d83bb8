#include "engine/input/EventDispatcher.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/platform/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

// Where a node is drawn, as its steps down from the scene: at each step the child's side of its
// parent (behind it for a negative z, in front otherwise), then its place among its siblings. The
// path ends with the node itself, {0, 0}, which falls between its children behind and in front.
// Comparing paths orders two nodes without walking the rest of the scene (a map's many tiles).
using DrawPath = std::vector<std::pair<int, size_t>>;

DrawPath drawPath(const Node* node) {
    DrawPath path{{0, 0}};
    for (; node->getParent(); node = node->getParent()) {
        const std::vector<Node*>& siblings = node->getParent()->getChildren();
        const auto place =
            static_cast<size_t>(std::find(siblings.begin(), siblings.end(), node) - siblings.begin());
        path.emplace_back(node->getLocalZOrder() < 0 ? -1 : 1, place);
    }
    std::reverse(path.begin(), path.end());
    return path;
}

// Running, and visible along with every ancestor up to the running scene.
bool inVisibleScene(const Node* node, const Scene* scene) {
    if (!node->isRunning()) return false;
    for (; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
        if (node == scene) return true;
    }
    return false;
}

}  // namespace

// Checked again at delivery: an earlier listener may have removed this one's node.
bool EventDispatcher::stillListening(const EventListener& listener) {
    return listener.isRegistered() && listener.getNode()->isRunning();
}

EventDispatcher& EventDispatcher::getInstance() {
    // Never destroyed: nodes destroyed during static destruction still remove their listeners.
    static auto* instance = new EventDispatcher();
    return *instance;
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!listener || !node || listener->isRegistered()) return;
    listener->setNode(node);
    _listeners.emplace_back(listener);
}

// Listeners are released only once the list is consistent again: a listener's callbacks may
// hold the last reference to another node, whose destructor removes its own listeners.
void EventDispatcher::removeEventListener(EventListener* listener) {
    auto it = std::find(_listeners.begin(), _listeners.end(), listener);
    if (it == _listeners.end()) return;
    const RefPtr<EventListener> removed = std::move(*it);
    _listeners.erase(it);
    removed->setNode(nullptr);
}

void EventDispatcher::removeEventListenersForNode(Node* node) {
    auto kept = std::stable_partition(_listeners.begin(), _listeners.end(),
                                      [node](const auto& listener) { return listener->getNode() != node; });
    if (kept == _listeners.end()) return;
    std::vector<RefPtr<EventListener>> removed(std::make_move_iterator(kept),
                                               std::make_move_iterator(_listeners.end()));
    _listeners.erase(kept, _listeners.end());
    for (const auto& listener : removed) listener->setNode(nullptr);
}

void EventDispatcher::removeAllEventListeners() {
    std::vector<RefPtr<EventListener>> removed;
    removed.swap(_listeners);
    for (const auto& listener : removed) listener->setNode(nullptr);
}

std::vector<RefPtr<EventListener>> EventDispatcher::orderedListeners(EventListener::Type type) const {
    std::vector<RefPtr<EventListener>> result;
    const Scene* scene = Director::getInstance().getRunningScene();
    if (!_enabled || !scene) return result;
    for (const auto& listener : _listeners)
        if (listener->getType() == type && listener->isEnabled() &&
            inVisibleScene(listener->getNode(), scene))
            result.push_back(listener);
    if (result.size() < 2) return result;
    std::vector<std::pair<DrawPath, RefPtr<EventListener>>> placed;
    placed.reserve(result.size());
    for (RefPtr<EventListener>& listener : result)
        placed.emplace_back(drawPath(listener->getNode()), std::move(listener));
    // Front-most first; listeners of one node keep the order they were added in.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const auto& lhs, const auto& rhs) { return lhs.first > rhs.first; });
    for (size_t i = 0; i < placed.size(); ++i) result[i] = std::move(placed[i].second);
    return result;
}

bool EventDispatcher::acceptsInput() { return !Director::getInstance().isLeavingScene(); }

void EventDispatcher::dispatchKeyPressed(KeyCode key) {
    _heldKeys.insert(key);
    _lastInputTouch = false;
    if (!acceptsInput()) return;
    for (const auto& listener : orderedListeners(EventListener::Type::KEYBOARD)) {
        auto* keyboard = static_cast<EventListenerKeyboard*>(listener.get());
        if (stillListening(*keyboard) && keyboard->onKeyPressed) keyboard->onKeyPressed(key);
    }
}

void EventDispatcher::dispatchKeyReleased(KeyCode key) {
    _heldKeys.erase(key);
    for (const auto& listener : orderedListeners(EventListener::Type::KEYBOARD)) {
        auto* keyboard = static_cast<EventListenerKeyboard*>(listener.get());
        if (stillListening(*keyboard) && keyboard->onKeyReleased) keyboard->onKeyReleased(key);
    }
}

void EventDispatcher::dispatchAcceleration(const Acceleration& acceleration) {
    for (const auto& listener : orderedListeners(EventListener::Type::ACCELERATION)) {
        auto* sensor = static_cast<EventListenerAcceleration*>(listener.get());
        if (stillListening(*sensor) && sensor->onAcceleration) sensor->onAcceleration(acceleration);
    }
}

}  // namespace engine
