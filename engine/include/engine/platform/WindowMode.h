#pragma once

#include <functional>

namespace engine {

// Whether the game fills the screen. The launcher installs the handler that switches its window
// and returns the mode it got; without one (headless, tests) there is no window to switch and
// the game stays windowed.
void setFullscreen(bool fullscreen);
bool isFullscreen();
// True while a handler is installed, so that a settings page only offers what can be done.
bool canSwitchFullscreen();
void setFullscreenHandler(std::function<bool(bool)> handler);

}  // namespace engine
