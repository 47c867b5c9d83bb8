#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // 0xAABBGGRR per pixel, rows top down
};

// Decodes the bytes of a PNG file; false with the decoder's reason when the data is broken.
bool decodePng(const std::string& bytes, DecodedImage& image, std::string& error);

// Receives `rows` rows of an image from row `top` on, 0xAABBGGRR per pixel.
using PixelBand = std::function<void(int top, int rows, const uint32_t* pixels)>;

// Decodes a PNG a band of rows at a time, so that only one band is ever held besides the file:
// a large sheet goes into its texture without a whole copy of it in memory. Interlaced images
// are decoded whole first. `width` and `height` are set before the first band; false with the
// reason when the data is broken (some bands may have come by then).
bool decodePngInBands(const std::string& bytes, int bandRows, int& width, int& height, const PixelBand& band,
                      std::string& error);

}  // namespace engine
