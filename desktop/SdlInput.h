#pragma once

#include <SDL.h>

#include <map>
#include <vector>

#include "ControllerInput.h"
#include "InputEvent.h"

namespace leapling {

// Turns SDL's events into the launcher's input events: the left mouse button is touch 0,
// fingers take the next free ids, keys become engine keys, and the window losing focus or
// being minimised is the application going to the background.
class SdlInput {
public:
    // Appends what the SDL event stands for (often nothing).
    void translate(const SDL_Event& event, std::vector<InputEvent>& out);

private:
    void translateMouse(const SDL_Event& event, std::vector<InputEvent>& out);
    void translateFinger(const SDL_TouchFingerEvent& finger, std::vector<InputEvent>& out);
    int touchIdFor(SDL_FingerID finger, bool allocate);

    ControllerInput _controllers;
    bool _mouseDown = false;
    std::map<SDL_FingerID, int> _fingers;
};

}  // namespace leapling
