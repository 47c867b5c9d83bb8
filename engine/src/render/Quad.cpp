/*
 * Builds quads from one shared corner table, which gives positions and colours and, for textured
 * quads, the texture coordinates in a second pass, so corner i means the same corner in both.
 */
#include "render/Quad.h"

namespace engine {

namespace {

// Corners clockwise from the top-left, as fractions of the image (x right, y down).
constexpr Vec2 CORNERS[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

SDL_FPoint textureCoordinate(Vec2 corner, const TextureSource& from) {
    const float s = from.flipX ? 1 - corner.x : corner.x;
    const float t = from.flipY ? 1 - corner.y : corner.y;
    // Flips are already in s and t, so they act on the upright image. A rotated 10x20 image stored
    // at (0, 0) takes its top-left corner (s = 0, t = 0) from pixel (20, 0).
    const Rect& r = from.source;
    // Turned clockwise, the image's left column became the stored region's top row.
    const Vec2 pixel = from.rotated
                           ? Vec2(r.origin.x + (1 - t) * r.size.height, r.origin.y + s * r.size.width)
                           : Vec2(r.origin.x + s * r.size.width, r.origin.y + t * r.size.height);
    return {pixel.x / from.textureSize.width, pixel.y / from.textureSize.height};
}

}  // namespace

Quad makeSolidQuad(const Rect& rect, const AffineTransform& toPixels, const Color4B& color) {
    Quad quad;
    for (int i = 0; i < 4; ++i) {
        // Node space has y up, so the table's y of 0, the top, starts at getMaxY() and goes down.
        const Vec2 corner(rect.getMinX() + CORNERS[i].x * rect.size.width,
                          rect.getMaxY() - CORNERS[i].y * rect.size.height);
        const Vec2 pixel = toPixels.apply(corner);
        quad.vertices[i].position = {pixel.x, pixel.y};
        quad.vertices[i].color = {color.r, color.g, color.b, color.a};
    }
    return quad;
}

Quad makeTexturedQuad(const Rect& rect, const AffineTransform& toPixels, const Color4B& tint,
                      const TextureSource& source) {
    Quad quad = makeSolidQuad(rect, toPixels, tint);
    for (int i = 0; i < 4; ++i) quad.vertices[i].tex_coord = textureCoordinate(CORNERS[i], source);
    return quad;
}

}  // namespace engine
