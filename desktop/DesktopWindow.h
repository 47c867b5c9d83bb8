#pragma once

#include <SDL.h>

#include <memory>
#include <string>

namespace leapling {

// The game's resizable window. While it is open, engine::setWindowTitle renames it.
class DesktopWindow {
public:
    // Null, with SDL's reason in `error`, when no window can be made.
    static std::unique_ptr<DesktopWindow> open(int width, int height, std::string& error);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    SDL_Window* sdlWindow() const { return _window; }

    // Shows the PNG as the window's icon. A missing file leaves SDL's default icon quietly (a
    // resources folder may have none); a broken one also does, with one log line naming it.
    void setIcon(const std::string& pngFile);

private:
    explicit DesktopWindow(SDL_Window* window) : _window(window) {}
    SDL_Window* _window;
};

}  // namespace leapling
