#include "SdlKeys.h"

#include <utility>

namespace leapling {

namespace {

using engine::KeyCode;

constexpr std::pair<SDL_Keycode, KeyCode> KEYS[] = {
    {SDLK_LEFT, KeyCode::KEY_LEFT_ARROW},
    {SDLK_RIGHT, KeyCode::KEY_RIGHT_ARROW},
    {SDLK_UP, KeyCode::KEY_UP_ARROW},
    {SDLK_DOWN, KeyCode::KEY_DOWN_ARROW},
    {SDLK_a, KeyCode::KEY_A},
    {SDLK_d, KeyCode::KEY_D},
    {SDLK_s, KeyCode::KEY_S},
    {SDLK_w, KeyCode::KEY_W},
    {SDLK_p, KeyCode::KEY_P},
    {SDLK_q, KeyCode::KEY_Q},
    {SDLK_f, KeyCode::KEY_F},
    // The desktop's Escape and Android's back key are the same key to the game.
    {SDLK_ESCAPE, KeyCode::KEY_ESCAPE},
    {SDLK_AC_BACK, KeyCode::KEY_ESCAPE},
    {SDLK_RETURN, KeyCode::KEY_ENTER},
    {SDLK_KP_ENTER, KeyCode::KEY_ENTER},
    {SDLK_SPACE, KeyCode::KEY_SPACE},
    {SDLK_TAB, KeyCode::KEY_TAB},
    {SDLK_BACKSPACE, KeyCode::KEY_BACKSPACE},
};

}  // namespace

KeyCode engineKeyFor(SDL_Keycode key) {
    for (const auto& [sdlKey, engineKey] : KEYS)
        if (sdlKey == key) return engineKey;
    return KeyCode::KEY_NONE;
}

}  // namespace leapling
