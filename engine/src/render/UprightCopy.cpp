#include "render/AlignedCopy.h"

#include <cmath>

namespace engine {

namespace {

SDL_FRect pixelRect(const Rect& rect, const AffineTransform& toPixels) {
    const Rect pixels = toPixels.apply(rect);
    return {pixels.origin.x, pixels.origin.y, pixels.size.width, pixels.size.height};
}

SDL_Rect sourcePixels(const TextureSource& source) {
    const Rect& r = source.source;
    const auto round = [](float v) { return static_cast<int>(std::lround(v)); };
    // A turned frame occupies height x width in the texture.
    return source.rotated
               ? SDL_Rect{round(r.origin.x), round(r.origin.y), round(r.size.height), round(r.size.width)}
               : SDL_Rect{round(r.origin.x), round(r.origin.y), round(r.size.width), round(r.size.height)};
}

}  // namespace

void copyAligned(SDL_Renderer* renderer, SDL_Texture* texture, const TextureSource& source, const Rect& rect,
                 const AffineTransform& toPixels, const Color4B& tint) {
    // Points grow upwards and pixels downwards, so an unmirrored map has d < 0.
    const bool mirrorX = source.flipX != (toPixels.a < 0);
    const bool mirrorY = source.flipY != (toPixels.d > 0);
    const SDL_Rect from = sourcePixels(source);
    SDL_FRect to = pixelRect(rect, toPixels);
    double angle = 0;
    int flip = (mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0);
    if (source.rotated) {
        // Drawn into the turned box and turned back a quarter: a mirror across then becomes one
        // along the other axis.
        to = {to.x + (to.w - to.h) / 2, to.y + (to.h - to.w) / 2, to.h, to.w};
        angle = -90;
        flip = (mirrorX ? SDL_FLIP_VERTICAL : 0) | (mirrorY ? SDL_FLIP_HORIZONTAL : 0);
    }
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_RenderCopyExF(renderer, texture, &from, &to, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void fillAligned(SDL_Renderer* renderer, const Rect& rect, const AffineTransform& toPixels,
                 const Color4B& color) {
    const SDL_FRect to = pixelRect(rect, toPixels);
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectF(renderer, &to);
}

}  // namespace engine
