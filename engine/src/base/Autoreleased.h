#pragma once

namespace engine {

// Finishes a create(): hands the fresh object's first reference to the autorelease pool, or
// destroys it when its initialisation or arguments were invalid.
template <typename T>
T* autoreleased(T* object, bool valid = true) {
    if (!valid) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

}  // namespace engine
