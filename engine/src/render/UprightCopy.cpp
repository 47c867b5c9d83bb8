#include "render/UprightCopy.h"

#include <cmath>

namespace engine {

namespace {

// One of the four screen directions, as (x, y) with y down.
struct Direction {
    int x = 0, y = 0;
    Direction operator-() const { return {-x, -y}; }
};

Direction directionOf(float x, float y) {
    if (std::fabs(x) >= std::fabs(y)) return {x < 0 ? -1 : 1, 0};
    return {0, y < 0 ? -1 : 1};
}

// Clockwise degrees on screen that turn "right" (1, 0) into the direction.
int angleOf(Direction d) {
    if (d.x == 1) return 0;
    if (d.y == 1) return 90;
    if (d.x == -1) return 180;
    return 270;
}

// Edges snapped to whole pixels: neighbours that share an edge in points share it on screen,
// where rounding each origin and size apart would leave hairline gaps between tiles.
SDL_FRect pixelRect(const Rect& rect, const AffineTransform& toPixels) {
    const Rect pixels = toPixels.apply(rect);
    const float x0 = std::round(pixels.getMinX()), x1 = std::round(pixels.getMaxX());
    const float y0 = std::round(pixels.getMinY()), y1 = std::round(pixels.getMaxY());
    return {x0, y0, x1 - x0, y1 - y0};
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

bool keepsRectanglesUpright(const AffineTransform& m) {
    const float tiny = 1e-4f * (std::fabs(m.a) + std::fabs(m.b) + std::fabs(m.c) + std::fabs(m.d));
    const bool straight = std::fabs(m.b) <= tiny && std::fabs(m.c) <= tiny;
    const bool quarter = std::fabs(m.a) <= tiny && std::fabs(m.d) <= tiny;
    return straight || quarter;
}

UprightCopy planUpright(const TextureSource& source, const Rect& rect, const AffineTransform& toPixels) {
    // Where the upright image's right and down end up on screen (node y is up, pixel y down).
    Direction right = directionOf(toPixels.a, toPixels.b);
    Direction down = directionOf(-toPixels.c, -toPixels.d);
    if (source.flipX) right = -right;
    if (source.flipY) down = -down;
    UprightCopy copy;
    // SDL mirrors first, then turns: a mirrored image is turned from its left side.
    copy.mirrored = right.x * down.y - right.y * down.x < 0;
    int angle = angleOf(copy.mirrored ? -right : right);
    // A stored frame is the upright one turned a quarter clockwise; turning it back comes first,
    // and seen through a mirror it turns the other way.
    if (source.rotated) angle += copy.mirrored ? 90 : 270;
    copy.angle = angle % 360;
    const SDL_FRect box = pixelRect(rect, toPixels);
    copy.footprint = {static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.w),
                      static_cast<int>(box.h)};
    copy.box = box;
    if (copy.angle == 90 || copy.angle == 270)
        copy.box = {box.x + (box.w - box.h) / 2, box.y + (box.h - box.w) / 2, box.h, box.w};
    copy.from = sourcePixels(source);
    return copy;
}

void copyUpright(SDL_Renderer* renderer, SDL_Texture* texture, const UprightCopy& copy, const Color4B& tint,
                 SDL_BlendMode blend) {
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_SetTextureBlendMode(texture, blend);
    SDL_RenderCopyExF(renderer, texture, &copy.from, &copy.box, copy.angle, nullptr,
                      copy.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void fillUpright(SDL_Renderer* renderer, const Rect& rect, const AffineTransform& toPixels,
                 const Color4B& color) {
    const SDL_FRect to = pixelRect(rect, toPixels);
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectF(renderer, &to);
}

}  // namespace engine
