#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/render/Renderer.h"
#include "render/PreparedImages.h"
#include "render/TextureUploads.h"

namespace engine {

struct Renderer::Impl {
    SDL_Window* window = nullptr;    // not owned: the launcher's
    SDL_Surface* surface = nullptr;  // owned: the offscreen target
    SDL_Renderer* sdl = nullptr;     // owned
    std::unique_ptr<TextureUploads> uploads;
    std::unique_ptr<PreparedImages> prepared;  // software renderers only
    std::vector<SDL_Rect> clips;
    AffineTransform designToPixels;  // refreshed by beginFrame from the director
    SDL_Rect output{0, 0, 0, 0};     // the pixels drawn into, refreshed by beginFrame
    uint64_t frame = 0;              // counted by beginFrame

    ~Impl();
    // (Re)creates the offscreen surface and its software renderer; false when SDL refuses.
    bool createOffscreen(int width, int height);
    void destroyRenderer();
    void adoptRenderer(SDL_Renderer* renderer);
    void applyTopClip();
    // The SDL copy for drawing straight from it, noted as such.
    SDL_Texture* directCopy(TextureUploads::Upload& upload) {
        upload.lastDirectFrame = frame;
        return uploads->ensure(upload);
    }
    // SDL takes an empty clip rectangle for "no clipping", so an empty one is kept here instead.
    bool clippedAway() const { return !clips.empty() && SDL_RectEmpty(&clips.back()); }
    // Whether any of these pixels can show: what lies off screen is not handed to SDL at all.
    bool shows(const SDL_Rect& pixels) const {
        return SDL_HasIntersection(&pixels, clips.empty() ? &output : &clips.back());
    }
};

}  // namespace engine
