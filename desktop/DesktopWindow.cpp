/*
 * Opens the SDL window, connects it to the engine's title and fullscreen handlers, and remembers
 * its windowed size and position so that they survive a spell in fullscreen. The handlers hold raw
 * pointers to the window and its owner, so they are installed once both exist and removed before
 * the window is destroyed.
 */
#include "DesktopWindow.h"

#include <cstdint>
#include <filesystem>

#include "engine/assets/Texture.h"
#include "engine/base/Log.h"
#include "engine/platform/WindowMode.h"
#include "engine/platform/WindowTitle.h"

namespace leapling {

std::unique_ptr<DesktopWindow> DesktopWindow::open(const WindowPlace& wanted, std::string& error) {
    // The wanted place is fitted to the displays before use; without a position SDL centres the
    // window.
    const WindowPlace place = fitToDisplays(wanted, usableDisplayAreas());
    const int x = place.position ? place.position->x : SDL_WINDOWPOS_CENTERED;
    const int y = place.position ? place.position->y : SDL_WINDOWPOS_CENTERED;
    SDL_Window* window = SDL_CreateWindow(engine::getWindowTitle().c_str(), x, y, place.width, place.height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<DesktopWindow> opened(new DesktopWindow(window));
    opened->_windowed = place;
    engine::setWindowTitleHandler(
        [window](const std::string& title) { SDL_SetWindowTitle(window, title.c_str()); });
    DesktopWindow* self = opened.get();
    engine::setFullscreenHandler([self](bool fullscreen) { return self->setFullscreen(fullscreen); });
    // This has to follow the handler's installation, since the engine's call reaches
    // setFullscreen() below through that handler.
    if (place.fullscreen) engine::setFullscreen(true);
    return opened;
}

bool DesktopWindow::setFullscreen(bool fullscreen) {
    // Besides saving work, this keeps a repeated request for fullscreen from overwriting _windowed
    // with the fullscreen size.
    if (fullscreen == isFullscreen()) return fullscreen;
    // Read before the switch, because afterwards SDL reports the fullscreen geometry.
    if (fullscreen) _windowed = windowedNow();
    if (SDL_SetWindowFullscreen(_window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        engine::log("window", std::string("cannot switch fullscreen: ") + SDL_GetError());
    // Not every window manager (or none) gives the window its size back.
    if (!fullscreen && !isFullscreen()) {
        SDL_SetWindowSize(_window, _windowed.width, _windowed.height);
        if (_windowed.position) SDL_SetWindowPosition(_window, _windowed.position->x, _windowed.position->y);
    }
    engine::logInfo("window", isFullscreen() ? "fullscreen" : "windowed");
    // Asks SDL for the actual mode instead of echoing the request, so a failed switch reports the
    // mode that stayed.
    return isFullscreen();
}

bool DesktopWindow::isFullscreen() const {
    // SDL_WINDOW_FULLSCREEN_DESKTOP is made of several bits, one shared with plain
    // SDL_WINDOW_FULLSCREEN, so the whole mask is compared.
    return (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

WindowPlace DesktopWindow::windowedNow() const {
    WindowPlace place;
    SDL_GetWindowSize(_window, &place.width, &place.height);
    SDL_Point position;
    SDL_GetWindowPosition(_window, &position.x, &position.y);
    place.position = position;
    return place;
}

WindowPlace DesktopWindow::place() const {
    // In fullscreen the live geometry is the display's, so the remembered one is used.
    WindowPlace place = isFullscreen() ? _windowed : windowedNow();
    place.fullscreen = isFullscreen();
    return place;
}

void DesktopWindow::setIcon(const std::string& pngFile) {
    // Passing an error code makes the check return false on a file system error instead of
    // throwing.
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(pngFile, ignored)) return;
    // The engine's loader refuses oversized and broken images before SDL_image sees them.
    const engine::Texture* image = engine::Texture::createFromFile(pngFile);
    if (!image) return;
    // SDL only reads the pixels: it copies them into the window's icon.
    void* pixels = const_cast<uint32_t*>(image->getPixels().data());
    // The surface borrows the image's pixels without copying them, with 4 bytes per pixel in each
    // row. It is freed before the function returns, and freeing it leaves the borrowed pixels
    // alone.
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, image->getPixelsWide(), image->getPixelsHigh(), 32,
                                           image->getPixelsWide() * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!icon) return;
    SDL_SetWindowIcon(_window, icon);
    SDL_FreeSurface(icon);
}

// Both handlers are cleared first: a title or fullscreen request arriving after SDL_DestroyWindow
// would otherwise use a dead pointer.
DesktopWindow::~DesktopWindow() {
    engine::setWindowTitleHandler(nullptr);
    engine::setFullscreenHandler(nullptr);
    SDL_DestroyWindow(_window);
}

}  // namespace leapling
