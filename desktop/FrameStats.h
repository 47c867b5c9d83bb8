#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace leapling {

// What a run's frames cost, for `--stats FILE`: every frame step's time and heap allocations,
// every picture's draw time and the intervals between presented pictures, and at the end the
// process's CPU time and resident memory.
class FrameStats {
public:
    FrameStats();
    void addStep(double seconds, uint64_t allocations);
    // One picture drawn and presented at `presentedAt` (seconds on any steady clock).
    void addPicture(double drawSeconds, double presentedAt);

    // The JSON object written at exit; `wallSeconds` is how long the run took.
    std::string json(double wallSeconds) const;

    // Steps after this many are counted apart: a level allocates while it settles in.
    static constexpr size_t SETTLING_STEPS = 60;

private:
    std::vector<float> _stepMs, _drawMs, _intervalMs;
    std::vector<uint32_t> _allocations;
    double _lastPresent = -1;
};

// Nearest-rank percentile (0 to 100) of the values; 0 for none.
float percentile(std::vector<float> values, double percent);

}  // namespace leapling
