#include "platform/TextRaster.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/FontCache.h"

namespace engine {

namespace {

int wrapAlignOf(TextLineAlign align) {
    switch (align) {
        case TextLineAlign::CENTER:
            return TTF_WRAPPED_ALIGN_CENTER;
        case TextLineAlign::RIGHT:
            return TTF_WRAPPED_ALIGN_RIGHT;
        case TextLineAlign::LEFT:
            break;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

void copyPixels(SDL_Surface* surface, TextRaster& raster) {
    raster.pixels.resize(static_cast<size_t>(surface->w) * surface->h);
    // Straight into the pixels: a long text's picture then never exists three times over.
    SDL_LockSurface(surface);
    const bool converted = SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                                             surface->pitch, SDL_PIXELFORMAT_ABGR8888, raster.pixels.data(),
                                             surface->w * 4) == 0;
    SDL_UnlockSurface(surface);
    if (!converted) raster.pixels.clear();
}

}  // namespace

bool textFontAvailable(const std::string& fontFile, int pixelSize) {
    return FontCache::getInstance().font(fontFile, pixelSize) != nullptr;
}

TextRaster rasteriseText(const TextRasterRequest& request) {
    TextRaster raster;
    TTF_Font* font = FontCache::getInstance().font(request.fontFile, request.pixelSize);
    if (!font || request.text.empty()) return raster;
    TTF_SetFontWrappedAlign(font, wrapAlignOf(request.align));
    const SDL_Color opaque{request.r, request.g, request.b, 255};
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(font, request.text.c_str(), opaque, request.wrapWidth);
    if (!surface) {
        raster.error = TTF_GetError();
        return raster;
    }
    raster.width = surface->w;
    raster.height = surface->h;
    const bool tooLarge =
        request.maxSide > 0 && (surface->w > request.maxSide || surface->h > request.maxSide);
    if (!tooLarge) copyPixels(surface, raster);
    SDL_FreeSurface(surface);
    return raster;
}

}  // namespace engine
