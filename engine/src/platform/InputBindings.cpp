/*
 * Keeps one process-wide pointer to the input bindings, null until one is set; nothing here
 * deletes it.
 */
#include "engine/platform/InputBindings.h"

namespace engine {

namespace {

InputBindings*& installed() {
    static InputBindings* bindings = nullptr;
    return bindings;
}

}  // namespace

InputBindings* getInputBindings() { return installed(); }

void setInputBindings(InputBindings* bindings) { installed() = bindings; }

}  // namespace engine
