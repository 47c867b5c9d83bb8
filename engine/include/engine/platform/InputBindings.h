#pragma once

#include <functional>
#include <string>

namespace engine {

// The actions a player can bind keys and controller buttons to.
enum class InputAction { LEFT, RIGHT, JUMP, EXTRA, PAUSE };
inline constexpr InputAction INPUT_ACTIONS[] = {InputAction::LEFT, InputAction::RIGHT, InputAction::JUMP,
                                                InputAction::EXTRA, InputAction::PAUSE};
enum class InputDevice { KEYBOARD, CONTROLLER };

// What a platform with keys and controllers lets a settings page change. The launcher installs
// its own; without one (headless, tests, phones) a settings page offers no controls.
class InputBindings {
public:
    virtual ~InputBindings() = default;
    // The bound keys or buttons as the player knows them ("Left / A"); "" when none is bound.
    virtual std::string describe(InputAction action, InputDevice device) const = 0;
    // The next key or button pressed on the device becomes the action's only one and is not
    // passed on; Escape cancels. `done` runs once either happened.
    virtual void capture(InputAction action, InputDevice device, std::function<void()> done) = 0;
    virtual bool isCapturing() const = 0;
    virtual void cancelCapture() = 0;
    // Every action back to its default keys and buttons, kept at once.
    virtual void resetToDefaults() = 0;
};

// The installed bindings or null; the launcher keeps them alive while installed.
InputBindings* getInputBindings();
void setInputBindings(InputBindings* bindings);

}  // namespace engine
