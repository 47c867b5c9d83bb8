#pragma once

#include <SDL.h>

#include <map>
#include <set>
#include <vector>

#include "ControllerInput.h"
#include "ControlsService.h"
#include "InputEvent.h"

namespace leapling {

// Turns SDL's events into the launcher's input events: the left mouse button is touch 0,
// fingers take the next free ids, keys (by their place on the keyboard) and controller buttons
// become the engine keys of the actions they are bound to, and the window losing focus or being
// minimised is the application going to the background. F11 and Alt+Enter switch fullscreen and
// are not passed on; neither is a key or button taken for a new binding.
class SdlInput {
public:
    // Appends what the SDL event stands for (often nothing).
    void translate(const SDL_Event& event, std::vector<InputEvent>& out);

private:
    void translateKey(const SDL_KeyboardEvent& key, std::vector<InputEvent>& out);
    void translateMouse(const SDL_Event& event, std::vector<InputEvent>& out);
    void translateFinger(const SDL_TouchFingerEvent& finger, std::vector<InputEvent>& out);
    int touchIdFor(SDL_FingerID finger, bool allocate);

    ControlsService _controls;
    ControllerInput _controllers{_controls};
    std::set<SDL_Scancode> _swallowed;  // pressed for the window or a binding: their release too
    bool _mouseDown = false;
    std::map<SDL_FingerID, int> _fingers;
};

}  // namespace leapling
