#pragma once

namespace engine {

// Key codes of the engine's keyboard events. The values of escape/back, the arrows and the
// letters the game binds are fixed; the others only need to be distinct.
enum class KeyCode : int {
    KEY_NONE = 0,
    KEY_BACK = 6,
    KEY_ESCAPE = 6,  // the desktop's Escape is the phone's back key
    KEY_ENTER = 35,
    KEY_SPACE = 59,
    KEY_RETURN = 36,
    KEY_LEFT_ARROW = 26,
    KEY_RIGHT_ARROW = 27,
    KEY_UP_ARROW = 28,
    KEY_DOWN_ARROW = 29,
    KEY_A = 124,
    KEY_D = 127,
    KEY_S = 142,
    KEY_W = 146,
    KEY_P = 139,
    KEY_Q = 140,
    KEY_F = 129,
    KEY_TAB = 37,
    KEY_BACKSPACE = 7,
};

}  // namespace engine
