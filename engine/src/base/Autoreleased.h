#pragma once

namespace engine {

// Finishes an action's create(): hands a fresh action to the autorelease pool, or destroys it
// when its arguments were invalid.
template <typename T>
T* autoreleased(T* action, bool valid = true) {
    if (!valid) {
        action->release();
        return nullptr;
    }
    action->autorelease();
    return action;
}

}  // namespace engine
