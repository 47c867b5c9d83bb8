/*
 * Keeps the tables of which keys and buttons do which action, and turns them into a stored record
 * and back. A lookup goes from a physical code to an action, and engineKeyFor then goes from the
 * action to the engine key, which the player cannot change. Action values serve directly as array
 * indices, so they must run from 0 to ACTION_COUNT - 1. loadControls and saveControls must walk
 * actions and slots in the same order, since the record has no labels.
 */
#include "Controls.h"

#include <algorithm>

#include "engine/base/Data.h"
#include "engine/platform/SettingsStore.h"

namespace leapling {

namespace {

using engine::InputAction;

constexpr const char* CONTROLS_KEY = "controls";
// The record: this version, then for each action its key slots and its button slots, as 32-bit
// little-endian integers, -1 for an empty slot.
constexpr int32_t CONTROLS_VERSION = 1;
// With five actions and two slots this is 1 + 5 * 2 * 2 = 21 integers, so a record of 84 bytes.
constexpr size_t RECORD_INTS = 1 + ACTION_COUNT * 2 * BINDING_SLOTS;

size_t index(InputAction action) { return static_cast<size_t>(action); }

// Erases the code from every action first, so that it cannot do two things, then replaces the
// action's whole list. From the defaults, binding A to RIGHT leaves LEFT with the left arrow alone
// and RIGHT with A alone; D and the right arrow then do nothing. An action can end up with no code
// at all.
template <typename Code>
void bind(std::array<std::vector<Code>, ACTION_COUNT>& all, InputAction action, Code code) {
    for (auto& codes : all) codes.erase(std::remove(codes.begin(), codes.end(), code), codes.end());
    all[index(action)] = {code};
}

// The first action in INPUT_ACTIONS order wins. That matters only when a loaded record has one
// code under two actions, since bind keeps them apart.
template <typename Code>
std::optional<InputAction> find(const std::array<std::vector<Code>, ACTION_COUNT>& all, Code code) {
    for (InputAction action : engine::INPUT_ACTIONS) {
        const auto& codes = all[index(action)];
        if (std::find(codes.begin(), codes.end(), code) != codes.end()) return action;
    }
    return std::nullopt;
}

// Lowest byte first: 1 becomes 01 00 00 00, and -1 becomes four ff bytes.
void putInt(std::vector<uint8_t>& bytes, int32_t value) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(value >> shift));
}

// `at` counts integers, not bytes, so 3 starts at byte 12; the caller must have checked the
// length. The value is put together unsigned, so that a high top byte can be shifted into the sign
// bit.
int32_t getInt(const std::vector<uint8_t>& bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value |= static_cast<uint32_t>(bytes[at * 4 + i]) << (8 * i);
    return static_cast<int32_t>(value);
}

}  // namespace

Controls Controls::defaults() {
    Controls controls;
    // Rows are placed by the numeric value of the action, so a change in the enum's order needs
    // the same change here. No row may be longer than BINDING_SLOTS, or saving would cut it.
    controls.keys = {{{SDL_SCANCODE_LEFT, SDL_SCANCODE_A},
                      {SDL_SCANCODE_RIGHT, SDL_SCANCODE_D},
                      {SDL_SCANCODE_UP, SDL_SCANCODE_W},
                      {SDL_SCANCODE_DOWN, SDL_SCANCODE_S},
                      {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_P}}};
    controls.buttons = {{{SDL_CONTROLLER_BUTTON_DPAD_LEFT},
                         {SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
                         {SDL_CONTROLLER_BUTTON_A},
                         {SDL_CONTROLLER_BUTTON_X, SDL_CONTROLLER_BUTTON_Y},
                         {SDL_CONTROLLER_BUTTON_START}}};
    return controls;
}

std::optional<InputAction> Controls::actionForKey(SDL_Scancode key) const { return find(keys, key); }

std::optional<InputAction> Controls::actionForButton(SDL_GameControllerButton button) const {
    return find(buttons, button);
}

void Controls::bindKey(InputAction action, SDL_Scancode key) { bind(keys, action, key); }

void Controls::bindButton(InputAction action, SDL_GameControllerButton button) {
    bind(buttons, action, button);
}

Controls loadControls(engine::SettingsStore& store) {
    const std::vector<uint8_t> bytes = store.getDataForKey(CONTROLS_KEY).bytes();
    // The size is tested first, so getInt never reads past the end of an empty or short record.
    if (bytes.size() != RECORD_INTS * 4 || getInt(bytes, 0) != CONTROLS_VERSION) return Controls::defaults();
    Controls controls;
    size_t at = 1;
    for (InputAction action : engine::INPUT_ACTIONS) {
        // `at` runs on through both slot loops: for the first action, integers 1 and 2 are keys, 3
        // and 4 are buttons.
        for (size_t slot = 0; slot < BINDING_SLOTS; ++slot, ++at) {
            const int32_t key = getInt(bytes, at);
            // Drops the -1 of an empty slot and codes outside SDL's range. The list closes up, so
            // a key in the second slot alone loads as the first.
            if (key > SDL_SCANCODE_UNKNOWN && key < SDL_NUM_SCANCODES)
                controls.keys[index(action)].push_back(static_cast<SDL_Scancode>(key));
        }
        for (size_t slot = 0; slot < BINDING_SLOTS; ++slot, ++at) {
            const int32_t button = getInt(bytes, at);
            // Button 0 is a real one, A, so the lower bound here is -1, while key 0 means unknown.
            if (button > SDL_CONTROLLER_BUTTON_INVALID && button < SDL_CONTROLLER_BUTTON_MAX)
                controls.buttons[index(action)].push_back(static_cast<SDL_GameControllerButton>(button));
        }
    }
    return controls;
}

bool saveControls(engine::SettingsStore& store, const Controls& controls) {
    std::vector<uint8_t> bytes;
    putInt(bytes, CONTROLS_VERSION);
    for (InputAction action : engine::INPUT_ACTIONS) {
        const auto& keys = controls.keys[index(action)];
        const auto& buttons = controls.buttons[index(action)];
        // Pads with -1 up to the fixed number of slots, which gives the record the exact size
        // loadControls asks for.
        for (size_t slot = 0; slot < BINDING_SLOTS; ++slot)
            putInt(bytes, slot < keys.size() ? keys[slot] : -1);
        for (size_t slot = 0; slot < BINDING_SLOTS; ++slot)
            putInt(bytes, slot < buttons.size() ? buttons[slot] : -1);
    }
    return store.setDataForKey(CONTROLS_KEY, engine::Data(std::move(bytes)));
}

engine::KeyCode engineKeyFor(InputAction action, engine::InputDevice device) {
    const bool pad = device == engine::InputDevice::CONTROLLER;
    switch (action) {
        case InputAction::LEFT:
            return engine::KeyCode::KEY_LEFT_ARROW;
        case InputAction::RIGHT:
            return engine::KeyCode::KEY_RIGHT_ARROW;
        case InputAction::JUMP:
            return pad ? engine::KeyCode::KEY_SPACE : engine::KeyCode::KEY_UP_ARROW;
        case InputAction::EXTRA:
            return engine::KeyCode::KEY_DOWN_ARROW;
        case InputAction::PAUSE:
            return pad ? engine::KeyCode::KEY_P : engine::KeyCode::KEY_ESCAPE;
    }
    // Reached only for a value outside the enum's cases; ControllerInput sends nothing for
    // KEY_NONE.
    return engine::KeyCode::KEY_NONE;
}

std::string keyName(SDL_Scancode key) {
    // The first name follows the current layout. A key without one there falls back to SDL's name
    // for its place on the keyboard.
    const char* name = SDL_GetKeyName(SDL_GetKeyFromScancode(key));
    if (!name || !*name) name = SDL_GetScancodeName(key);
    return name && *name ? name : "?";
}

std::string buttonName(SDL_GameControllerButton button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return "A";
        case SDL_CONTROLLER_BUTTON_B:
            return "B";
        case SDL_CONTROLLER_BUTTON_X:
            return "X";
        case SDL_CONTROLLER_BUTTON_Y:
            return "Y";
        case SDL_CONTROLLER_BUTTON_BACK:
            return "Back";
        case SDL_CONTROLLER_BUTTON_GUIDE:
            return "Guide";
        case SDL_CONTROLLER_BUTTON_START:
            return "Start";
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return "L3";
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return "R3";
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return "LB";
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return "RB";
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return "D-pad ↑";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return "D-pad ↓";
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return "D-pad ←";
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return "D-pad →";
        default: {
            // SDL's own names are those of its mapping strings, such as "leftshoulder", so they
            // serve only for buttons not spelled out above.
            const char* name = SDL_GameControllerGetStringForButton(button);
            return name ? name : "?";
        }
    }
}

}  // namespace leapling
