#pragma once

#include <SDL.h>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "render/Quad.h"

namespace engine {

// Maps that keep rectangles upright on screen: any scale, mirroring and quarter turns, the case
// of sprites and (turned) tiles. Rounding noise of cos(90) counts as zero.
bool keepsRectanglesUpright(const AffineTransform& toPixels);

// Draws a texture rectangle through such a map as one copy with a turn and a flip. SDL's software
// renderer mis-draws geometry whose corners arrive mirrored or whose texture coordinates arrive
// turned, so these quads never reach it as triangles.
void copyUpright(SDL_Renderer* renderer, SDL_Texture* texture, const TextureSource& source, const Rect& rect,
                 const AffineTransform& toPixels, const Color4B& tint);

void fillUpright(SDL_Renderer* renderer, const Rect& rect, const AffineTransform& toPixels,
                 const Color4B& color);

}  // namespace engine
