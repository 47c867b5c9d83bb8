/*
 * Paints a checkerboard or a disc into a square array of 32-bit colours, row by row, and hands it
 * to the engine as a texture.
 */
#include "DemoTextures.h"

#include "engine/assets/Texture.h"

namespace leapling {

engine::Texture* checkerTexture(int size, int cell, uint32_t light, uint32_t dark) {
    std::vector<uint32_t> pixels(static_cast<size_t>(size) * size);
    // With cells of 4, pixel (5, 2) lies in cell (1, 0); the sum is odd, so it is dark. `cell`
    // must not be 0.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            pixels[static_cast<size_t>(y) * size + x] = ((x / cell + y / cell) % 2) ? dark : light;
    return engine::Texture::createFromPixels(size, size, std::move(pixels));
}

engine::Texture* discTexture(int size, uint32_t colour) {
    std::vector<uint32_t> pixels(static_cast<size_t>(size) * size, 0);
    const float centre = size / 2.0f, radius2 = centre * centre;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Measured from the middle of the pixel, which keeps the disc symmetric: at size 32
            // the outermost pixels are both 15.5 from the centre.
            const float dx = x + 0.5f - centre, dy = y + 0.5f - centre;
            if (dx * dx + dy * dy <= radius2) pixels[static_cast<size_t>(y) * size + x] = colour;
        }
    }
    return engine::Texture::createFromPixels(size, size, std::move(pixels));
}

}  // namespace leapling
