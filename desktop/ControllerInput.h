#pragma once

#include <SDL.h>

#include <set>
#include <string>
#include <vector>

#include "InputEvent.h"

namespace leapling {

class ControlsService;

// Game controllers as keys: each bound button presses its action's key (see Controls); the left
// stick is the arrow keys, and B (when not bound) is Escape, back, as is the d-pad's up and down
// the arrows for the menus.
class ControllerInput {
public:
    explicit ControllerInput(ControlsService& controls) : _controls(controls) {}
    ~ControllerInput();
    ControllerInput(const ControllerInput&) = delete;
    ControllerInput& operator=(const ControllerInput&) = delete;

    // Handles controller events (and opens or closes controllers); false for other events.
    bool translate(const SDL_Event& event, std::vector<InputEvent>& out);

private:
    void translateAxis(const SDL_ControllerAxisEvent& axis, std::vector<InputEvent>& out);
    void setStickKey(int slot, bool held, engine::KeyCode key, std::vector<InputEvent>& out);

    ControlsService& _controls;
    std::vector<SDL_GameController*> _open;
    std::set<SDL_GameControllerButton> _swallowed;      // taken for a binding: their release too
    bool _stickHeld[4] = {false, false, false, false};  // left, right, up, down
};

// Adds the mappings of `dataDir`/gamecontrollerdb.txt, for controllers SDL does not know, when
// the file is there; returns how many were added (-1 when the file is there but unreadable, with
// one log line).
int loadControllerMappings(const std::string& dataDir);

}  // namespace leapling
