/*
 * Holds the fixed key table, used when no action is bound to a key, and the test for the
 * fullscreen keys, which SdlInput makes before it looks up any binding.
 */
#include "SdlKeys.h"

#include <utility>

namespace leapling {

namespace {

using engine::KeyCode;

constexpr std::pair<SDL_Scancode, KeyCode> KEYS[] = {
    // The desktop's Escape and Android's back key are the same key to the game.
    {SDL_SCANCODE_ESCAPE, KeyCode::KEY_ESCAPE},       {SDL_SCANCODE_AC_BACK, KeyCode::KEY_ESCAPE},
    {SDL_SCANCODE_RETURN, KeyCode::KEY_ENTER},        {SDL_SCANCODE_KP_ENTER, KeyCode::KEY_ENTER},
    {SDL_SCANCODE_SPACE, KeyCode::KEY_SPACE},         {SDL_SCANCODE_TAB, KeyCode::KEY_TAB},
    {SDL_SCANCODE_BACKSPACE, KeyCode::KEY_BACKSPACE},
};

}  // namespace

KeyCode fixedKeyFor(SDL_Scancode key) {
    // Keys missing from the table end as KEY_NONE, which SdlInput drops.
    for (const auto& [sdlKey, engineKey] : KEYS)
        if (sdlKey == key) return engineKey;
    return KeyCode::KEY_NONE;
}

bool isFullscreenKey(const SDL_KeyboardEvent& key) {
    const SDL_Scancode code = key.keysym.scancode;
    const bool enter = code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER;
    // KMOD_ALT covers the left and the right Alt key.
    return code == SDL_SCANCODE_F11 || (enter && (key.keysym.mod & KMOD_ALT));
}

}  // namespace leapling
