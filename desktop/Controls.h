#pragma once

#include <SDL.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/platform/InputBindings.h"

namespace engine {
class SettingsStore;
}

namespace leapling {

inline constexpr size_t ACTION_COUNT = std::size(engine::INPUT_ACTIONS);
// Each action has at most this many keys and this many buttons.
inline constexpr size_t BINDING_SLOTS = 2;

// Which physical keys (by their place on the keyboard, so every layout plays alike) and which
// controller buttons do each action.
struct Controls {
    std::array<std::vector<SDL_Scancode>, ACTION_COUNT> keys;
    std::array<std::vector<SDL_GameControllerButton>, ACTION_COUNT> buttons;

    static Controls defaults();
    std::optional<engine::InputAction> actionForKey(SDL_Scancode key) const;
    std::optional<engine::InputAction> actionForButton(SDL_GameControllerButton button) const;
    // Makes the key the action's only one; no other action keeps it.
    void bindKey(engine::InputAction action, SDL_Scancode key);
    void bindButton(engine::InputAction action, SDL_GameControllerButton button);
    bool operator==(const Controls&) const = default;
};

// The stored controls; the defaults when none are stored or the record is not one of ours.
Controls loadControls(engine::SettingsStore& store);
bool saveControls(engine::SettingsStore& store, const Controls& controls);

// The engine key an action presses. The keyboard's jump is the up arrow, as the phone's keys
// were; a controller's jump is Space and its pause P, which a level reads the same way but the
// menus read as "press" and not as "back", so that A presses buttons and Start never quits.
engine::KeyCode engineKeyFor(engine::InputAction action, engine::InputDevice device);

// Names as the player sees them: the key's label in the current layout ("Z" on the place of an
// AZERTY keyboard's W), and the controller's buttons.
std::string keyName(SDL_Scancode key);
std::string buttonName(SDL_GameControllerButton button);

}  // namespace leapling
