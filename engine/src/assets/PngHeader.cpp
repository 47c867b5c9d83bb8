/*
 * Reads an image's size from the first 24 bytes of a PNG. Anything too short, with a wrong
 * signature or without a leading IHDR chunk returns a header whose valid is false.
 */
#include "assets/PngHeader.h"

#include <cstring>

namespace engine {

namespace {

constexpr unsigned char SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Signature, chunk length, chunk type, then width and height.
constexpr size_t HEADER_BYTES = 8 + 4 + 4 + 8;
constexpr uint32_t IHDR_LENGTH = 13;

// Casting before the shift keeps a top byte of 0x80 or more out of the sign bit of an int. The
// bytes 0, 0, 1, 0 give 256.
uint32_t bigEndian32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

}  // namespace

PngHeader readPngHeader(std::string_view bytes) {
    PngHeader header;
    if (bytes.size() < HEADER_BYTES) return header;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    if (std::memcmp(p, SIGNATURE, sizeof SIGNATURE) != 0) return header;
    if (bigEndian32(p + 8) != IHDR_LENGTH || std::memcmp(p + 12, "IHDR", 4) != 0) return header;
    header.width = bigEndian32(p + 16);
    header.height = bigEndian32(p + 20);
    header.valid = header.width > 0 && header.height > 0;
    return header;
}

}  // namespace engine
