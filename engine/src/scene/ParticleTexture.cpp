/*
 * Paints a soft round white dot in memory and makes a texture of it.
 */
#include "scene/ParticleTexture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/assets/Texture.h"

namespace engine {

Texture* createSoftDotTexture() {
    constexpr int SIDE = 16;
    constexpr float RADIUS = SIDE / 2.0f;
    std::vector<uint32_t> pixels(SIDE * SIDE);
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            // Measured from the pixel's centre and scaled so that the rim lies at 1. Pixel (7, 7)
            // gets an alpha of 251, the corners 0.
            const float dx = (x + 0.5f - RADIUS) / RADIUS;
            const float dy = (y + 0.5f - RADIUS) / RADIUS;
            const float falloff = std::max(0.0f, 1 - (dx * dx + dy * dy));
            const auto alpha = static_cast<uint32_t>(std::lround(falloff * falloff * 255));
            pixels[static_cast<size_t>(y) * SIDE + x] = (alpha << 24) | 0x00FFFFFFu;
        }
    }
    return Texture::createFromPixels(SIDE, SIDE, std::move(pixels));
}

}  // namespace engine
