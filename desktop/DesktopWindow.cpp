#include "DesktopWindow.h"

#include <cstdint>
#include <filesystem>

#include "engine/assets/Texture.h"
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

void DesktopWindow::setIcon(const std::string& pngFile) {
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(pngFile, ignored)) return;
    // The engine's loader refuses oversized and broken images before SDL_image sees them.
    const engine::Texture* image = engine::Texture::createFromFile(pngFile);
    if (!image) return;
    // SDL only reads the pixels: it copies them into the window's icon.
    void* pixels = const_cast<uint32_t*>(image->getPixels().data());
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, image->getPixelsWide(), image->getPixelsHigh(), 32,
                                           image->getPixelsWide() * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!icon) return;
    SDL_SetWindowIcon(_window, icon);
    SDL_FreeSurface(icon);
}

DesktopWindow::~DesktopWindow() {
    engine::setWindowTitleHandler(nullptr);
    SDL_DestroyWindow(_window);
}

}  // namespace leapling
