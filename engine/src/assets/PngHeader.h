#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// What a PNG's signature and first chunk claim, read before any decoding so that an image
// that would take gigabytes can be refused cheaply.
struct PngHeader {
    bool valid = false;  // signature and an IHDR chunk of the right length
    uint32_t width = 0;
    uint32_t height = 0;
};

PngHeader readPngHeader(std::string_view bytes);

}  // namespace engine
