/*
 * Translates between the key names of input scripts and the engine's key codes. Both directions
 * search the same table, so a name that scriptNameOfKey gives is read back by keyForScriptName as
 * the same key.
 */
#include "ScriptKeys.h"

#include <utility>

namespace leapling {

namespace {

using engine::KeyCode;

// Names and codes must each stay unique, because both searches stop at the first match.
constexpr std::pair<const char*, KeyCode> KEY_NAMES[] = {
    {"left", KeyCode::KEY_LEFT_ARROW},
    {"right", KeyCode::KEY_RIGHT_ARROW},
    {"up", KeyCode::KEY_UP_ARROW},
    {"down", KeyCode::KEY_DOWN_ARROW},
    {"a", KeyCode::KEY_A},
    {"d", KeyCode::KEY_D},
    {"w", KeyCode::KEY_W},
    {"s", KeyCode::KEY_S},
    {"escape", KeyCode::KEY_ESCAPE},
    {"enter", KeyCode::KEY_ENTER},
    {"space", KeyCode::KEY_SPACE},
    {"p", KeyCode::KEY_P},
    {"q", KeyCode::KEY_Q},
    {"f", KeyCode::KEY_F},
    {"tab", KeyCode::KEY_TAB},
    {"backspace", KeyCode::KEY_BACKSPACE},
};

}  // namespace

KeyCode keyForScriptName(const std::string& name) {
    for (const auto& [keyName, key] : KEY_NAMES)
        if (name == keyName) return key;
    // Reached for unknown names; matching is exact, so "Left" is one of them.
    return KeyCode::KEY_NONE;
}

std::string scriptNameOfKey(KeyCode key) {
    for (const auto& [keyName, code] : KEY_NAMES)
        if (code == key) return keyName;
    // An empty name means that scripts have no word for this key.
    return {};
}

}  // namespace leapling
