/*
 * Sorts each SDL event to one handler, which appends zero or one input event to the caller's list.
 * Controllers get the first look, then life cycle events, then keys, mouse and fingers. What is
 * remembered between calls pairs presses with releases: the swallowed keys, whether the left
 * button is held, and the touch id of each finger that is down.
 */
#include "SdlInput.h"

#include <algorithm>
#include <optional>

#include "InputScript.h"
#include "SdlKeys.h"
#include "engine/platform/WindowMode.h"

namespace leapling {

namespace {

using Type = InputEvent::Type;

// Losing focus and being minimised both map to BACKGROUND, and nothing here merges them, so one
// user action can produce the same event twice.
std::optional<Type> lifeCycleEvent(const SDL_Event& event) {
    if (event.type == SDL_APP_WILLENTERBACKGROUND) return Type::BACKGROUND;
    if (event.type == SDL_APP_DIDENTERFOREGROUND) return Type::FOREGROUND;
    if (event.type != SDL_WINDOWEVENT) return std::nullopt;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            return Type::BACKGROUND;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
            return Type::FOREGROUND;
        default:
            return std::nullopt;
    }
}

InputEvent touchAt(Type type, int id, float fx, float fy) {
    InputEvent event{type};
    event.touchId = id;
    // A drag can leave the window while the button is held, so positions are held to the 0 to 1
    // range.
    event.fx = std::clamp(fx, 0.0f, 1.0f);
    event.fy = std::clamp(fy, 0.0f, 1.0f);
    return event;
}

}  // namespace

void SdlInput::translate(const SDL_Event& event, std::vector<InputEvent>& out) {
    // True means the event was dealt with, even when nothing was appended.
    if (_controllers.translate(event, out)) return;
    if (const auto lifeCycle = lifeCycleEvent(event)) {
        out.emplace_back(*lifeCycle);
        return;
    }
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            translateKey(event.key, out);
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            translateMouse(event, out);
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            translateFinger(event.tfinger, out);
            return;
        default:
            return;
    }
}

void SdlInput::translateKey(const SDL_KeyboardEvent& key, std::vector<InputEvent>& out) {
    const SDL_Scancode code = key.keysym.scancode;
    if (key.type == SDL_KEYUP) {
        // The release is matched by scancode alone: after Alt+Enter, Enter's release is dropped
        // even if Alt was let go first. Erasing also makes the key's next press count afresh.
        if (_swallowed.erase(code) > 0) return;
    } else if (key.repeat) {
        return;  // phones have no key repeat; the game expects one press per press
    } else if (isFullscreenKey(key)) {
        _swallowed.insert(code);
        engine::setFullscreen(!engine::isFullscreen());
        return;
    } else if (_controls.offerKey(code)) {
        // The key became a binding, so its release must not reach the game as a key up without a
        // key down.
        _swallowed.insert(code);
        return;
    }
    // A binding wins over the fixed table: Space bound to an action sends that action's key, not
    // KEY_SPACE.
    const auto action = _controls.controls().actionForKey(code);
    const engine::KeyCode engineKey =
        action ? engineKeyFor(*action, engine::InputDevice::KEYBOARD) : fixedKeyFor(code);
    if (engineKey == engine::KeyCode::KEY_NONE) return;
    out.push_back({key.type == SDL_KEYDOWN ? Type::KEY_DOWN : Type::KEY_UP, engineKey});
}

void SdlInput::translateMouse(const SDL_Event& event, std::vector<InputEvent>& out) {
    // SDL also reports every finger as a mouse; those arrive as fingers already.
    const bool fromTouch = event.type == SDL_MOUSEMOTION ? event.motion.which == SDL_TOUCH_MOUSEID
                                                         : event.button.which == SDL_TOUCH_MOUSEID;
    if (fromTouch) return;
    // SDL_Event is a union, so the button field is read only once motion is ruled out.
    if (event.type != SDL_MOUSEMOTION && event.button.button != SDL_BUTTON_LEFT) return;
    const Uint32 windowId = event.type == SDL_MOUSEMOTION ? event.motion.windowID : event.button.windowID;
    int w = 0, h = 0;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &w, &h);
    // An unknown window leaves both sizes at 0, which would divide by zero below.
    if (w <= 0 || h <= 0) return;
    const int x = event.type == SDL_MOUSEMOTION ? event.motion.x : event.button.x;
    const int y = event.type == SDL_MOUSEMOTION ? event.motion.y : event.button.y;
    // Half a pixel aims at the pixel's middle: in a window 1280 wide, x = 0 gives about 0.0004 and
    // x = 1279 about 0.9996.
    const float fx = (x + 0.5f) / w, fy = (y + 0.5f) / h;
    // Moves and releases count only after a press seen here, so hovering sends nothing.
    if (event.type == SDL_MOUSEBUTTONDOWN && !_mouseDown) {
        _mouseDown = true;
        out.push_back(touchAt(Type::TOUCH_DOWN, 0, fx, fy));
    } else if (event.type == SDL_MOUSEMOTION && _mouseDown) {
        out.push_back(touchAt(Type::TOUCH_MOVE, 0, fx, fy));
    } else if (event.type == SDL_MOUSEBUTTONUP && _mouseDown) {
        _mouseDown = false;
        out.push_back(touchAt(Type::TOUCH_UP, 0, fx, fy));
    }
}

void SdlInput::translateFinger(const SDL_TouchFingerEvent& finger, std::vector<InputEvent>& out) {
    // Touches SDL made up from the mouse; the mouse is handled as itself.
    if (finger.touchId == SDL_MOUSE_TOUCHID) return;
    // Only a finger going down may claim an id; a move or release of an unknown finger gets -1 and
    // is ignored.
    const int id = touchIdFor(finger.fingerId, finger.type == SDL_FINGERDOWN);
    if (id < 0) return;
    const Type type = finger.type == SDL_FINGERDOWN ? Type::TOUCH_DOWN
                      : finger.type == SDL_FINGERUP ? Type::TOUCH_UP
                                                    : Type::TOUCH_MOVE;
    out.push_back(touchAt(type, id, finger.x, finger.y));
    // Frees the id for the next finger.
    if (type == Type::TOUCH_UP) _fingers.erase(finger.fingerId);
}

int SdlInput::touchIdFor(SDL_FingerID finger, bool allocate) {
    if (const auto known = _fingers.find(finger); known != _fingers.end()) return known->second;
    if (!allocate) return -1;
    // Takes the lowest free id, from 1 because 0 is the mouse. With 1, 2 and 3 down, lifting 2
    // gives the next finger 2 again.
    for (int id = 1; id <= MAX_TOUCH_ID; ++id) {
        const bool taken =
            std::any_of(_fingers.begin(), _fingers.end(), [id](auto& f) { return f.second == id; });
        if (!taken) return _fingers[finger] = id;
    }
    return -1;  // more fingers than a script could name: ignore the extra ones
}

}  // namespace leapling
