#pragma once

#include <SDL.h>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "render/Quad.h"

namespace engine {

// Maps that keep rectangles upright on screen: any scale, mirroring and quarter turns, the case
// of sprites and (turned) tiles. Rounding noise of cos(90) counts as zero.
bool keepsRectanglesUpright(const AffineTransform& toPixels);

// A texture rectangle drawn through such a map as one copy with a turn and a flip. SDL's
// software renderer mis-draws geometry whose corners arrive mirrored or whose texture
// coordinates arrive turned, so these quads never reach it as triangles.
struct UprightCopy {
    SDL_Rect from;       // texture pixels
    SDL_FRect box;       // SDL's destination before its turn
    SDL_Rect footprint;  // the whole pixels covered once turned
    int angle = 0;       // clockwise, a multiple of 90
    bool mirrored = false;

    // False when the copy is a plain one: same size, no turn, no mirror.
    bool transforms() const {
        return angle != 0 || mirrored || footprint.w != from.w || footprint.h != from.h;
    }
};

UprightCopy planUpright(const TextureSource& source, const Rect& rect, const AffineTransform& toPixels);

// Sets the tint and the blend mode on the texture, then copies.
void copyUpright(SDL_Renderer* renderer, SDL_Texture* texture, const UprightCopy& copy, const Color4B& tint,
                 SDL_BlendMode blend);

void fillUpright(SDL_Renderer* renderer, const Rect& rect, const AffineTransform& toPixels,
                 const Color4B& color);

}  // namespace engine
