/*
 * Carries touches from their start to their end or cancellation. Each public entry passes its
 * phase to dispatchTouches, which updates the touch table through trackTouches, offers each touch
 * to the one-by-one listeners from front to back, and gives those left unswallowed to the
 * all-at-once listeners as a batch. A one-by-one listener claims a touch by returning true from
 * onTouchBegan, and its claimedTouches decides which later phases it hears. Callbacks may change
 * the listener list, so the loops that call them run over copies and check stillListening again.
 */
#include <algorithm>

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

bool hasClaimed(const EventListenerTouchOneByOne& listener, int id) {
    return std::find(listener.claimedTouches.begin(), listener.claimedTouches.end(), id) !=
           listener.claimedTouches.end();
}

}  // namespace

void EventDispatcher::dispatchTouchesBegan(const std::vector<std::pair<int, Vec2>>& touches) {
    // Set ahead of the checks in dispatchTouches, so a touch counts as the latest input even if it
    // is not delivered.
    _lastInputTouch = true;
    dispatchTouches(TouchPhase::BEGAN, touches);
}

void EventDispatcher::dispatchTouchesMoved(const std::vector<std::pair<int, Vec2>>& touches) {
    dispatchTouches(TouchPhase::MOVED, touches);
}

void EventDispatcher::dispatchTouchesEnded(const std::vector<std::pair<int, Vec2>>& touches) {
    dispatchTouches(TouchPhase::ENDED, touches);
}

void EventDispatcher::dispatchTouchesCancelled(const std::vector<std::pair<int, Vec2>>& touches) {
    dispatchTouches(TouchPhase::CANCELLED, touches);
}

std::vector<RefPtr<Touch>> EventDispatcher::trackTouches(TouchPhase phase,
                                                         const std::vector<std::pair<int, Vec2>>& touches) {
    std::vector<RefPtr<Touch>> tracked;
    for (const auto& [id, location] : touches) {
        if (phase == TouchPhase::BEGAN) {
            auto* touch = new Touch(id, location);
            _touches[id] = touch;
            // The new touch starts with one reference and the map adds its own. Releasing before
            // the map held it would destroy the touch.
            touch->release();  // the map holds it
            // A new touch with a reused id is nobody's yet.
            for (const auto& listener : _listeners)
                if (listener->getType() == EventListener::Type::TOUCH_ONE_BY_ONE)
                    std::erase(static_cast<EventListenerTouchOneByOne&>(*listener).claimedTouches, id);
            tracked.push_back(_touches[id]);
            continue;
        }
        // Moves and ends of touches that never began are dropped.
        auto it = _touches.find(id);
        if (it == _touches.end()) continue;
        it->second->moveTo(location);
        // This reference keeps the touch alive through delivery, although an ended or cancelled
        // one leaves the map on the next line.
        tracked.push_back(it->second);
        if (phase != TouchPhase::MOVED) _touches.erase(it);
    }
    return tracked;
}

bool EventDispatcher::deliverOneByOne(EventListenerTouchOneByOne& listener, TouchPhase phase, Touch* touch) {
    const int id = touch->getId();
    if (phase == TouchPhase::BEGAN) {
        // A listener without onTouchBegan can never claim a touch, so its other callbacks stay
        // silent.
        if (!listener.onTouchBegan || !listener.onTouchBegan(touch)) return false;
        listener.claimedTouches.push_back(id);
        // Claiming and swallowing are separate: a claimant that does not swallow lets the touch
        // travel on to the listeners behind it.
        return listener.isSwallowTouches();
    }
    if (!hasClaimed(listener, id)) return false;
    // The claim goes before the callback runs, so a dispatch started inside the callback does not
    // find it again.
    if (phase != TouchPhase::MOVED) std::erase(listener.claimedTouches, id);
    if (phase == TouchPhase::MOVED && listener.onTouchMoved) listener.onTouchMoved(touch);
    if (phase == TouchPhase::ENDED && listener.onTouchEnded) listener.onTouchEnded(touch);
    if (phase == TouchPhase::CANCELLED && listener.onTouchCancelled) listener.onTouchCancelled(touch);
    return listener.isSwallowTouches();
}

// A claimant that was not told how its touch ended (its node was hidden meanwhile) hears that
// it was cancelled: a menu or a scroll view would otherwise wait for that touch forever.
void EventDispatcher::releaseClaims(const std::vector<RefPtr<Touch>>& touches) {
    auto claimsAny = [&touches](const RefPtr<EventListener>& listener) {
        if (listener->getType() != EventListener::Type::TOUCH_ONE_BY_ONE) return false;
        const auto& single = static_cast<const EventListenerTouchOneByOne&>(*listener);
        return std::any_of(touches.begin(), touches.end(), [&single](const RefPtr<Touch>& touch) {
            return hasClaimed(single, touch->getId());
        });
    };
    // Usually no claim is left over, and this spares copying the list.
    if (std::none_of(_listeners.begin(), _listeners.end(), claimsAny)) return;
    const std::vector<RefPtr<EventListener>> claimants = _listeners;  // callbacks may change the list
    for (const auto& listener : claimants) {
        // Tested again for each listener, because an earlier callback may have altered the claims.
        if (!claimsAny(listener)) continue;
        auto& single = static_cast<EventListenerTouchOneByOne&>(*listener);
        for (const RefPtr<Touch>& touch : touches) {
            if (!hasClaimed(single, touch->getId())) continue;
            // Dropped even when the listener is disabled or removed and hears nothing, so the id
            // does not linger.
            std::erase(single.claimedTouches, touch->getId());
            if (_enabled && single.isEnabled() && stillListening(single) && single.onTouchCancelled)
                single.onTouchCancelled(touch.get());
        }
    }
}

void EventDispatcher::dispatchTouches(TouchPhase phase, const std::vector<std::pair<int, Vec2>>& input) {
    // Cancellations pass even while the scene is being left, so that listeners can let go of their
    // touches. Other phases stop before trackTouches and leave the touch table as it was.
    if (phase != TouchPhase::CANCELLED && !acceptsInput()) return;
    const std::vector<RefPtr<Touch>> touches = trackTouches(phase, input);
    if (touches.empty()) return;
    // Sorted once for the whole batch, hence the stillListening check before each delivery.
    const auto oneByOne = orderedListeners(EventListener::Type::TOUCH_ONE_BY_ONE);
    // Plain pointers are enough, since touches holds a reference to each until this call returns.
    std::vector<Touch*> unswallowed;
    for (const RefPtr<Touch>& touch : touches) {
        bool swallowed = false;
        for (const auto& listener : oneByOne) {
            auto& single = static_cast<EventListenerTouchOneByOne&>(*listener);
            if (stillListening(single) && deliverOneByOne(single, phase, touch.get())) {
                swallowed = true;
                // The first listener to swallow ends the search, so those behind it do not get
                // this touch.
                break;
            }
        }
        if (!swallowed) unswallowed.push_back(touch.get());
    }
    // Runs after normal delivery, so the claims it finds belong to listeners the loop did not
    // reach.
    if (phase == TouchPhase::ENDED || phase == TouchPhase::CANCELLED) releaseClaims(touches);
    if (unswallowed.empty()) return;
    // Ordered afresh, because the callbacks above may have changed nodes or listeners.
    for (const auto& listener : orderedListeners(EventListener::Type::TOUCH_ALL_AT_ONCE)) {
        auto& all = static_cast<EventListenerTouchAllAtOnce&>(*listener);
        if (!stillListening(all)) continue;
        const auto& callback = phase == TouchPhase::BEGAN   ? all.onTouchesBegan
                               : phase == TouchPhase::MOVED ? all.onTouchesMoved
                               : phase == TouchPhase::ENDED ? all.onTouchesEnded
                                                            : all.onTouchesCancelled;
        // One call carries the whole batch: of three touches with one swallowed, each listener
        // gets the other two together.
        if (callback) callback(unswallowed);
    }
}

}  // namespace engine
