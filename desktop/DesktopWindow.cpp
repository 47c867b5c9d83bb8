#include "DesktopWindow.h"

#include "engine/platform/WindowTitle.h"

namespace leapling {

std::unique_ptr<DesktopWindow> DesktopWindow::open(int width, int height, std::string& error) {
    SDL_Window* window =
        SDL_CreateWindow(engine::getWindowTitle().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    engine::setWindowTitleHandler(
        [window](const std::string& title) { SDL_SetWindowTitle(window, title.c_str()); });
    return std::unique_ptr<DesktopWindow>(new DesktopWindow(window));
}

DesktopWindow::~DesktopWindow() {
    engine::setWindowTitleHandler(nullptr);
    SDL_DestroyWindow(_window);
}

}  // namespace leapling
