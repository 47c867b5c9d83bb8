/*
 * Turns the bytes of a PNG file into 32-bit ABGR8888 pixels through SDL_image. SDL converts
 * straight into the caller's vector where it can; an indexed surface, or one where that conversion
 * fails, goes through a second surface and is copied row by row. When no surface comes out of
 * either step, SDL's own message becomes the error.
 */
#include "platform/ImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace engine {

bool decodePng(const std::string& bytes, DecodedImage& image, std::string& error) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* decoded = rw ? IMG_LoadPNG_RW(rw) : nullptr;
    // The stream only points into bytes and the PNG loader leaves it open, so it is closed here
    // whether decoding worked or not.
    if (rw) SDL_RWclose(rw);
    // Straight into the pixels where SDL can: a large sheet then never exists three times over.
    if (decoded && !SDL_ISPIXELFORMAT_INDEXED(decoded->format->format)) {
        image.width = decoded->w;
        image.height = decoded->h;
        image.pixels.resize(static_cast<size_t>(image.width) * image.height);
        SDL_LockSurface(decoded);
        const bool converted = SDL_ConvertPixels(decoded->w, decoded->h, decoded->format->format, decoded->pixels,
                                                 decoded->pitch, SDL_PIXELFORMAT_ABGR8888, image.pixels.data(),
                                                 decoded->w * 4) == 0;
        SDL_UnlockSurface(decoded);
        if (converted) {
            SDL_FreeSurface(decoded);
            return true;
        }
        image.pixels.clear();
    }
    SDL_Surface* rgba = decoded ? SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ABGR8888, 0) : nullptr;
    SDL_FreeSurface(decoded);
    if (!rgba) {
        error = SDL_GetError();
        return false;
    }
    image.width = rgba->w;
    image.height = rgba->h;
    image.pixels.resize(static_cast<size_t>(image.width) * image.height);
    SDL_LockSurface(rgba);
    // Row by row, because a surface may pad its rows: pitch can exceed width * 4, while the vector
    // has no gaps.
    for (int y = 0; y < image.height; ++y) {
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        std::memcpy(&image.pixels[static_cast<size_t>(y) * image.width], row,
                    static_cast<size_t>(image.width) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

}  // namespace engine
