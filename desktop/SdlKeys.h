#pragma once

#include <SDL.h>

#include "engine/input/KeyCode.h"

namespace leapling {

// The engine's key for an SDL key; KEY_NONE for keys the game has no use for.
engine::KeyCode engineKeyFor(SDL_Keycode key);

}  // namespace leapling
