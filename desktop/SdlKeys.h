#pragma once

#include <SDL.h>

#include "engine/input/KeyCode.h"

namespace leapling {

// The engine's key for a key no action is bound to, by its place on the keyboard; KEY_NONE for
// keys the game has no use for.
engine::KeyCode fixedKeyFor(SDL_Scancode key);

// F11, or Alt with Enter: switches fullscreen in every scene.
bool isFullscreenKey(const SDL_KeyboardEvent& key);

}  // namespace leapling
