/*
 * Draws wrapped text into a pixel array with SDL_ttf, and measures single characters so that a
 * line can be put together from their pictures. Both take their font from FontCache by file and
 * size. A failed drawing is told through the result's error text, while measureGlyphs returns
 * false and leaves the caller's list alone.
 */
#include "platform/TextRaster.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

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
    // The surface's rows may be padded, so its own pitch is used; the destination is packed at 4
    // bytes per pixel.
    const bool converted =
        SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                          SDL_PIXELFORMAT_ABGR8888, raster.pixels.data(), surface->w * 4) == 0;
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
    // The alignment is a setting of the font, not of the call, so it is set for each request;
    // otherwise an earlier request's choice could remain.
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

bool measureGlyphs(const std::string& fontFile, int pixelSize, const std::string& characters,
                   std::vector<GlyphMetrics>& glyphs) {
    TTF_Font* font = FontCache::getInstance().font(fontFile, pixelSize);
    if (!font) return false;
    std::vector<GlyphMetrics> measured;
    for (char c : characters) {
        // A plain char may be signed, and a byte above 127 would then be negative and pass the
        // test below.
        const auto code = static_cast<unsigned char>(c);
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
        if (code >= 128 || !TTF_GlyphIsProvided32(font, code) ||
            TTF_GlyphMetrics32(font, code, &minX, &maxX, &minY, &maxY, &advance) != 0)
            return false;
        // A glyph reaching from -1 to 9 with advance 8 is kept as -1, 9, 8; one from 1 to 7
        // becomes 0, 8, 8.
        measured.push_back({std::min(minX, 0), std::max(maxX, advance), advance});
    }
    // Every pair as the rasteriser lays it out, which is where kerning or shaping would move a
    // glyph: it must be as wide as the two side by side.
    for (size_t i = 0; i < characters.size(); ++i) {
        for (size_t j = 0; j < characters.size(); ++j) {
            const char pair[3] = {characters[i], characters[j], 0};
            int width = 0, height = 0;
            if (TTF_SizeUTF8(font, pair, &width, &height) != 0) return false;
            const GlyphMetrics &a = measured[i], &b = measured[j];
            // With a as -1, 9, 8 and b as 0, 8, 8, the pair spans -1 to 16, so 17 pixels are
            // expected. Both orders of a pair are tried, as kerning may differ between them.
            const int low = std::min(a.left, a.advance + b.left);
            const int high = std::max(a.right, a.advance + b.right);
            if (width != high - low) return false;
        }
    }
    glyphs = std::move(measured);
    return true;
}

}  // namespace engine
