/*
 * Encodes an image as a PNG in memory: signature, header, one compressed data chunk and the end
 * chunk. The pixels are filtered row by row first, then the whole buffer is deflated in one call.
 */
#include "Png.h"

#include <zlib.h>

#include <cstdlib>
#include <stdexcept>

namespace contentgen {
namespace {

// PNG stores integers with the highest byte first: 300 becomes 00 00 01 2c.
void putU32(std::string& out, uint32_t v) {
    out.push_back(char(v >> 24));
    out.push_back(char(v >> 16));
    out.push_back(char(v >> 8));
    out.push_back(char(v));
}

// The length counts the data alone, while the checksum covers the type and the data.
void putChunk(std::string& out, const char* type, const std::string& data) {
    putU32(out, uint32_t(data.size()));
    std::string body = std::string(type, 4) + data;
    out += body;
    putU32(out, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
}

// Per row, the filter (none, sub or up) with the smallest sum of absolute values:
// cheap, deterministic and good for the long runs of scaled pixel art.
std::string filteredRows(const Image& img) {
    const size_t stride = size_t(img.width) * 4;
    std::string raw(size_t(img.height) * (stride + 1), '\0');
    // The row above the first one counts as zeros, as the PNG format defines it.
    std::vector<uint8_t> prev(stride, 0), cur(stride), cand[3];
    for (auto& c : cand) c.resize(stride);
    for (int y = 0; y < img.height; ++y) {
        for (int x = 0; x < img.width; ++x) {
            const Rgba& p = img.at(x, y);
            cur[x * 4 + 0] = p.r;
            cur[x * 4 + 1] = p.g;
            cur[x * 4 + 2] = p.b;
            cur[x * 4 + 3] = p.a;
        }
        long best = -1;
        int bestType = 0;
        for (int t = 0; t < 3; ++t) {
            long sum = 0;
            for (size_t i = 0; i < stride; ++i) {
                // Four bytes back is the same channel of the pixel to the left; the first pixel
                // has 0 there.
                uint8_t left = i >= 4 ? cur[i - 4] : 0;
                uint8_t v = t == 0 ? cur[i] : t == 1 ? uint8_t(cur[i] - left) : uint8_t(cur[i] - prev[i]);
                cand[t][i] = v;
                // Differences wrap modulo 256, so a byte counts by its distance from 0 either way:
                // 255 is -1 and adds 1.
                sum += v < 128 ? v : 256 - v;
            }
            // On a tie the earlier filter stays, which keeps the choice deterministic.
            if (best < 0 || sum < best) {
                best = sum;
                bestType = t;
            }
        }
        static const uint8_t kPngType[3] = {0, 1, 2};
        size_t o = size_t(y) * (stride + 1);
        raw[o] = char(kPngType[bestType]);
        std::copy(cand[bestType].begin(), cand[bestType].end(), raw.begin() + long(o + 1));
        // The up filter needs the unfiltered bytes of the previous row, not the chosen candidate.
        prev = cur;
    }
    return raw;
}

}  // namespace

std::string encodePng(const Image& img) {
    if (img.width <= 0 || img.height <= 0) throw std::runtime_error("empty image");
    std::string out = "\x89PNG\r\n\x1a\n";
    std::string ihdr;
    putU32(ihdr, uint32_t(img.width));
    putU32(ihdr, uint32_t(img.height));
    ihdr += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no interlace
    putChunk(out, "IHDR", ihdr);

    std::string raw = filteredRows(img);
    // Worst-case size for the buffer; compress2 overwrites it with the real length, to which the
    // string is then cut.
    uLongf size = compressBound(uLong(raw.size()));
    std::string packed(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
                  reinterpret_cast<const Bytef*>(raw.data()), uLong(raw.size()), 9) != Z_OK)
        throw std::runtime_error("zlib compression failed");
    packed.resize(size);
    putChunk(out, "IDAT", packed);
    putChunk(out, "IEND", "");
    return out;
}

}  // namespace contentgen
