#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

namespace engine {
class SettingsStore;
}

namespace leapling {

// Where the window stands and how large it is when not in fullscreen, in screen coordinates,
// and whether it fills the screen. Kept in the settings store when the game ends.
struct WindowPlace {
    int width = 1280;
    int height = 720;
    std::optional<SDL_Point> position;  // none: centred
    bool fullscreen = false;
};

// What the store remembers; the defaults for what it lacks or holds out of range.
WindowPlace loadWindowPlace(engine::SettingsStore& store);
void saveWindowPlace(engine::SettingsStore& store, const WindowPlace& place);

// Fits the place to the displays' usable areas: a window larger than the display it stands on
// (the first one when its position is on none) shrinks to it, and one that would stand off every
// display is centred instead. No displays: unchanged.
WindowPlace fitToDisplays(WindowPlace place, const std::vector<SDL_Rect>& displays);

// The usable areas of the connected displays (SDL's video must be started).
std::vector<SDL_Rect> usableDisplayAreas();

}  // namespace leapling
