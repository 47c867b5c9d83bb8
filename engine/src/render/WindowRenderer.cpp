#include "render/WindowRenderer.h"

#include <SDL.h>

#include <string>

#include "engine/base/Log.h"
#include "render/OpenGlProbe.h"

namespace engine {

namespace {

bool isSoftwareRasteriser(const std::string& glRenderer) {
    for (const char* name : {"llvmpipe", "softpipe", "swrast"})
        if (glRenderer.find(name) != std::string::npos) return true;
    return false;
}

}  // namespace

SDL_Renderer* createWindowRenderer(SDL_Window* window) {
    // A software renderer presents through the window's own framebuffer: SDL's default would
    // upload each frame into a texture of yet another renderer and draw that.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    bool accelerated = true;
    // The dummy and offscreen drivers have no OpenGL to ask about.
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool realDisplay = driver && std::string(driver) != "dummy" && std::string(driver) != "offscreen";
    if (SDL_GetHint(SDL_HINT_RENDER_DRIVER) == nullptr && realDisplay) {
        const std::string glRenderer = probeOpenGlRenderer();
        if (isSoftwareRasteriser(glRenderer)) {
            logInfo("renderer", "OpenGL is " + glRenderer + ", a software rasteriser: drawing with SDL's software renderer");
            accelerated = false;
        }
    }
    SDL_Renderer* renderer =
        accelerated ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    return renderer;
}

}  // namespace engine
