/*
 * Turns SDL controller events into key events, so that the code behind it has to know only keys. A
 * button press is first offered to the ControlsService, which may take it for a waiting capture;
 * otherwise the bound action, or failing that a fixed menu key, decides what is sent. The left
 * stick goes another way, as four held-or-free slots that send a key only when they change.
 * Controllers are opened when SDL reports them and closed on removal or in the destructor.
 */
#include "ControllerInput.h"

#include <algorithm>
#include <filesystem>

#include "ControlsService.h"
#include "engine/base/Log.h"

namespace leapling {

namespace {

using engine::KeyCode;

// The stick counts as pushed beyond this and as released below the smaller value, so that a
// stick resting near the threshold does not chatter.
constexpr int PUSHED = 16000;
constexpr int RELEASED = 8000;

// Buttons no action is bound to.
KeyCode fixedKeyForButton(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return KeyCode::KEY_UP_ARROW;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return KeyCode::KEY_DOWN_ARROW;
        case SDL_CONTROLLER_BUTTON_B:
            return KeyCode::KEY_ESCAPE;
        default:
            return KeyCode::KEY_NONE;
    }
}

// The threshold depends on the state before: at 12000 a held direction stays held, while a free
// one stays free until the value passes 16000.
bool stickState(bool wasHeld, int value) { return wasHeld ? value > RELEASED : value > PUSHED; }

}  // namespace

int loadControllerMappings(const std::string& dataDir) {
    const std::string file = (std::filesystem::path(dataDir) / "gamecontrollerdb.txt").string();
    std::error_code ignored;
    // A missing file is normal and counts as no mappings; the error_code overload keeps a failed
    // lookup from throwing.
    if (!std::filesystem::is_regular_file(file, ignored)) return 0;
    const int added = SDL_GameControllerAddMappingsFromFile(file.c_str());
    if (added < 0)
        engine::log("controller", file + ": not read (" + SDL_GetError() + ")");
    else
        engine::logInfo("controller", file + ": " + std::to_string(added) + " mappings");
    return added;
}

ControllerInput::~ControllerInput() {
    for (SDL_GameController* controller : _open) SDL_GameControllerClose(controller);
}

bool ControllerInput::translate(const SDL_Event& event, std::vector<InputEvent>& out) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:  // `which` is a device index here
            if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which))
                _open.push_back(controller);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:  // and an instance id here
            if (SDL_GameController* controller = SDL_GameControllerFromInstanceID(event.cdevice.which)) {
                // Taken out of the list before it is closed, so that the destructor does not close
                // it a second time.
                _open.erase(std::remove(_open.begin(), _open.end(), controller), _open.end());
                SDL_GameControllerClose(controller);
            }
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const auto button = static_cast<SDL_GameControllerButton>(event.cbutton.button);
            const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
            if (down && _controls.offerButton(button)) {
                _swallowed.insert(button);
                return true;
            }
            // The release of a captured button is dropped as well. The button is bound by then, so
            // its KEY_UP would go out without a KEY_DOWN before it.
            if (!down && _swallowed.erase(button) > 0) return true;
            // A binding comes before the fixed keys: B is Escape only as long as no action uses
            // it.
            const auto action = _controls.controls().actionForButton(button);
            const KeyCode key = action ? engineKeyFor(*action, engine::InputDevice::CONTROLLER)
                                       : fixedKeyForButton(event.cbutton.button);
            if (key != KeyCode::KEY_NONE)
                out.push_back({down ? InputEvent::Type::KEY_DOWN : InputEvent::Type::KEY_UP, key});
            return true;
        }
        case SDL_CONTROLLERAXISMOTION:
            translateAxis(event.caxis, out);
            return true;
        default:
            return false;
    }
}

void ControllerInput::translateAxis(const SDL_ControllerAxisEvent& axis, std::vector<InputEvent>& out) {
    const int value = axis.value;
    if (axis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
        // Both directions are updated from the one value, negated for left: a jump from -20000 to
        // 20000 releases left first and then presses right.
        setStickKey(0, stickState(_stickHeld[0], -value), KeyCode::KEY_LEFT_ARROW, out);
        setStickKey(1, stickState(_stickHeld[1], value), KeyCode::KEY_RIGHT_ARROW, out);
    } else if (axis.axis == SDL_CONTROLLER_AXIS_LEFTY) {  // SDL's y grows downwards
        setStickKey(2, stickState(_stickHeld[2], -value), KeyCode::KEY_UP_ARROW, out);
        setStickKey(3, stickState(_stickHeld[3], value), KeyCode::KEY_DOWN_ARROW, out);
    }
}

// Sends nothing while the state stays the same, so a long run of motion events gives one KEY_DOWN
// and later one KEY_UP.
void ControllerInput::setStickKey(int slot, bool held, KeyCode key, std::vector<InputEvent>& out) {
    if (_stickHeld[slot] == held) return;
    _stickHeld[slot] = held;
    out.push_back({held ? InputEvent::Type::KEY_DOWN : InputEvent::Type::KEY_UP, key});
}

}  // namespace leapling
