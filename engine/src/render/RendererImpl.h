#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/render/Renderer.h"
#include "render/TextureUploads.h"

namespace engine {

struct Renderer::Impl {
    SDL_Window* window = nullptr;    // not owned: the launcher's
    SDL_Surface* surface = nullptr;  // owned: the offscreen target
    SDL_Renderer* sdl = nullptr;     // owned
    std::unique_ptr<TextureUploads> uploads;
    std::vector<SDL_Rect> clips;
    AffineTransform designToPixels;  // refreshed by beginFrame from the director

    ~Impl();
    // (Re)creates the offscreen surface and its software renderer; false when SDL refuses.
    bool createOffscreen(int width, int height);
    void destroyRenderer();
    void adoptRenderer(SDL_Renderer* renderer);
    void applyTopClip();
    // SDL takes an empty clip rectangle for "no clipping", so an empty one is kept here instead.
    bool clippedAway() const { return !clips.empty() && SDL_RectEmpty(&clips.back()); }
};

}  // namespace engine
