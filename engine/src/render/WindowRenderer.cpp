#include "render/WindowRenderer.h"

#include <SDL.h>

#include <cstring>
#include <string>

#include "engine/base/Log.h"

namespace engine {

namespace {

// GL_RENDERER, read through SDL so that the engine does not link OpenGL itself.
std::string openGlRendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return {};
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int GL_RENDERER_NAME = 0x1F01;
    const unsigned char* name = getString ? getString(GL_RENDERER_NAME) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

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
    const bool chosenByUser = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer && !chosenByUser) {
        const std::string glRenderer = openGlRendererName(renderer);
        if (isSoftwareRasteriser(glRenderer)) {
            log("renderer", "OpenGL is " + glRenderer + ", a software rasteriser: drawing with SDL's software renderer");
            SDL_DestroyRenderer(renderer);
            renderer = nullptr;
        }
    }
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    return renderer;
}

}  // namespace engine
