// The game's one random generator.
#include <algorithm>
#include <cstdint>

#include "util/Utility.h"

namespace {

// Marsaglia's three-word xorshift with its standard seeds, never reseeded.
struct XorShift96 {
    uint32_t x = 123456789u;
    uint32_t y = 362436069u;
    uint32_t z = 521288629u;

    uint32_t next() {
        uint32_t t = x ^ (x << 16);
        t ^= t >> 5;
        t ^= t << 1;
        x = y;
        y = z;
        z = t ^ x ^ y;
        return z;
    }
};

XorShift96 generator;

}  // namespace

uint32_t Utility::nextRandom() { return generator.next(); }

int Utility::randomValueBetween(int low, int high) {
    uint32_t z = nextRandom();
    if (high < low) std::swap(low, high);
    uint32_t span = static_cast<uint32_t>(high) - static_cast<uint32_t>(low) + 1u;
    // A span of 0 is the whole 32-bit range: every value is allowed (and n mod 0 is undefined).
    uint32_t offset = span == 0 ? z : z % span;
    return static_cast<int>(static_cast<uint32_t>(low) + offset);
}
