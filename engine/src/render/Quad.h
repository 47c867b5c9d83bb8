#pragma once

#include <SDL.h>

#include <array>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

// Four corners of a rectangle in screen pixels, clockwise from the top-left, ready for
// SDL_RenderGeometry as two triangles.
struct Quad {
    std::array<SDL_Vertex, 4> vertices{};
    static constexpr int INDICES[6] = {0, 1, 2, 0, 2, 3};
};

// Where a texture rectangle's pixels come from. `source` is the unrotated rectangle in texture
// pixels (top-left origin); a rotated one is stored turned 90 degrees clockwise and occupies
// source.height x source.width in the texture.
struct TextureSource {
    Rect source;
    Size textureSize;
    bool flipX = false, flipY = false, rotated = false;
};

// `rect` is in node space (y up); `toPixels` maps node space to screen pixels.
Quad makeSolidQuad(const Rect& rect, const AffineTransform& toPixels, const Color4B& color);
Quad makeTexturedQuad(const Rect& rect, const AffineTransform& toPixels, const Color4B& tint,
                      const TextureSource& source);

}  // namespace engine
