#pragma once

#include <SDL.h>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "render/Quad.h"

namespace engine {

// Maps without rotation or shear: the common case of sprites and tiles.
inline bool isAxisAligned(const AffineTransform& m) { return m.b == 0 && m.c == 0; }

// Draws a texture rectangle through an upright, unmirrored screen rectangle, with mirroring as
// flip flags. SDL's software renderer mis-draws quads whose corners arrive mirrored (and
// quarter-turned texture coordinates), so such quads never reach it as geometry.
void copyAligned(SDL_Renderer* renderer, SDL_Texture* texture, const TextureSource& source, const Rect& rect,
                 const AffineTransform& toPixels, const Color4B& tint);

void fillAligned(SDL_Renderer* renderer, const Rect& rect, const AffineTransform& toPixels,
                 const Color4B& color);

}  // namespace engine
