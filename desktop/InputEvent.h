#pragma once

#include <string>

#include "engine/input/KeyCode.h"

namespace leapling {

// One input event as the launcher handles it, whether it came from SDL or from a script.
// Touch positions are fractions of the screen, 0..1, with y from the top, so a script plays
// the same at any window size.
struct InputEvent {
    enum class Type {
        KEY_DOWN,
        KEY_UP,
        TOUCH_DOWN,
        TOUCH_MOVE,
        TOUCH_UP,
        BACKGROUND,
        FOREGROUND,
        SCREENSHOT,
        QUIT
    };

    InputEvent() = default;
    explicit InputEvent(Type type_) : type(type_) {}
    InputEvent(Type type_, engine::KeyCode key_) : type(type_), key(key_) {}

    Type type = Type::QUIT;
    engine::KeyCode key = engine::KeyCode::KEY_NONE;
    int touchId = 0;
    float fx = 0, fy = 0;
    std::string file;  // screenshot
};

// An event and the frame before whose step it is delivered.
struct TimedInputEvent {
    long long frame = 0;
    InputEvent event;
};

}  // namespace leapling
