#include "engine/base/Random.h"

#include <random>
#include <utility>

namespace engine {

namespace {

std::mt19937& generator() {
    static std::mt19937 engine(Random::DEFAULT_SEED);
    return engine;
}

}  // namespace

void Random::reseed(uint32_t seed) { generator().seed(seed); }

uint32_t Random::next() { return static_cast<uint32_t>(generator()()); }

float Random::nextFloat() {
    // 24 bits fill a float's mantissa exactly, so the result never rounds up to 1.
    return static_cast<float>(next() >> 8) * (1.0f / 16777216.0f);
}

float Random::range(float lo, float hi) { return lo + (hi - lo) * nextFloat(); }

int Random::rangeInt(int lo, int hi) {
    if (hi < lo) std::swap(lo, hi);
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;
    // Multiply-shift maps 32 random bits onto the span without the modulo's skew.
    const uint64_t offset = (static_cast<uint64_t>(next()) * span) >> 32;
    return static_cast<int>(static_cast<int64_t>(lo) + static_cast<int64_t>(offset));
}

float Random::minusOneToOne() { return range(-1.0f, 1.0f); }

}  // namespace engine
