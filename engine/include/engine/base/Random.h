#pragma once

#include <cstdint>

namespace engine {

// The engine's shared pseudo-random generator. Seeded with a fixed value at start-up so that
// runs are reproducible; reseed() restarts the sequence.
class Random {
public:
    static constexpr uint32_t DEFAULT_SEED = 5489u;

    static void reseed(uint32_t seed = DEFAULT_SEED);
    static uint32_t next();                 // uniform over 32 bits
    static float nextFloat();               // [0, 1)
    static float range(float lo, float hi); // [lo, hi)
    static int rangeInt(int lo, int hi);    // [lo, hi]
    static float minusOneToOne();           // [-1, 1)
};

}  // namespace engine
