#pragma once

#include <SDL.h>

#include <vector>

#include "InputEvent.h"

namespace leapling {

// Game controllers as keys: the d-pad and the left stick are the arrow keys, A is up (jump) and
// B is Escape (back).
class ControllerInput {
public:
    ControllerInput() = default;
    ~ControllerInput();
    ControllerInput(const ControllerInput&) = delete;
    ControllerInput& operator=(const ControllerInput&) = delete;

    // Handles controller events (and opens or closes controllers); false for other events.
    bool translate(const SDL_Event& event, std::vector<InputEvent>& out);

private:
    void translateAxis(const SDL_ControllerAxisEvent& axis, std::vector<InputEvent>& out);
    void setStickKey(int slot, bool held, engine::KeyCode key, std::vector<InputEvent>& out);

    std::vector<SDL_GameController*> _open;
    bool _stickHeld[4] = {false, false, false, false};  // left, right, up, down
};

}  // namespace leapling
