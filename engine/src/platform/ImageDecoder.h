#pragma once

#include <cstdint>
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

}  // namespace engine
