#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "WindowPlace.h"

namespace leapling {

// The game's resizable window. While it is open, engine::setWindowTitle renames it and
// engine::setFullscreen switches it between the window and desktop fullscreen.
class DesktopWindow {
public:
    // Null, with SDL's reason in `error`, when no window can be made.
    static std::unique_ptr<DesktopWindow> open(const WindowPlace& place, std::string& error);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    SDL_Window* sdlWindow() const { return _window; }

    // Shows the PNG as the window's icon. A missing file leaves SDL's default icon quietly (a
    // resources folder may have none); a broken one also does, with one log line naming it.
    void setIcon(const std::string& pngFile);

    // Desktop fullscreen on or off; returns the mode the window is in afterwards.
    bool setFullscreen(bool fullscreen);
    bool isFullscreen() const;
    // The place to remember: the window's own size and position (those it had before fullscreen
    // while in fullscreen) and the mode.
    WindowPlace place() const;

private:
    explicit DesktopWindow(SDL_Window* window) : _window(window) {}
    WindowPlace windowedNow() const;

    SDL_Window* _window;
    WindowPlace _windowed;  // the place to return to from fullscreen
};

}  // namespace leapling
