/*
 * Creates input listeners and hands their first reference to the autorelease pool, so a caller
 * must register or retain a new listener before the pool next drains, or it is destroyed then.
 */
#include "engine/input/EventListener.h"

#include "base/Autoreleased.h"

namespace engine {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    return autoreleased(new EventListenerTouchOneByOne());
}

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::create() {
    return autoreleased(new EventListenerTouchAllAtOnce());
}

EventListenerKeyboard* EventListenerKeyboard::create() { return autoreleased(new EventListenerKeyboard()); }

EventListenerAcceleration* EventListenerAcceleration::create(
    std::function<void(const Acceleration&)> callback) {
    auto* listener = new EventListenerAcceleration();
    listener->onAcceleration = std::move(callback);
    return autoreleased(listener);
}

}  // namespace engine
