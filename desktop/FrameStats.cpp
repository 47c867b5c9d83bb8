/*
 * Collects per-step and per-picture measurements in vectors while the game runs and turns them
 * into one JSON object at the end. Times arrive in seconds and are kept as milliseconds in floats;
 * sorting and averaging wait until json() is called, so recording costs little more than a
 * push_back. Process-wide CPU time and memory are read only at that moment.
 */
#include "FrameStats.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <numeric>

namespace leapling {

namespace {

// Enough for ten minutes at 60 frames a second before a vector grows.
constexpr size_t RESERVED_FRAMES = 36000;

// Three decimals, so 16.66667 becomes "16.667".
std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

// The 0.0 start value makes the sum run in double, which keeps long runs of floats accurate. No
// values give 0 rather than a division by zero.
double mean(const std::vector<float>& values) {
    return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.0) / values.size();
}

std::string summary(const std::vector<float>& values) {
    return "{\"mean\": " + number(mean(values)) + ", \"median\": " + number(percentile(values, 50)) +
           ", \"p95\": " + number(percentile(values, 95)) + ", \"p99\": " + number(percentile(values, 99)) +
           ", \"max\": " + number(percentile(values, 100)) + "}";
}

// Summarises the counts from index `from` on. When the run was shorter than that, the loop adds
// nothing and std::min keeps the start iterator within the vector, so every figure is 0. The total
// is summed from the integers, since floats stop being exact above 2^24.
std::string allocationSummary(const std::vector<uint32_t>& counts, size_t from) {
    std::vector<float> values;
    for (size_t i = from; i < counts.size(); ++i) values.push_back(static_cast<float>(counts[i]));
    const auto total =
        std::accumulate(counts.begin() + std::min(from, counts.size()), counts.end(), uint64_t(0));
    // How many steps allocated at all: one event (a new figure, the end popup) apart from many.
    const auto allocating = std::count_if(values.begin(), values.end(), [](float v) { return v > 0; });
    return "{\"steps\": " + std::to_string(values.size()) + ", \"total\": " + std::to_string(total) +
           ", \"mean\": " + number(mean(values)) + ", \"max\": " + number(percentile(values, 100)) +
           ", \"steps_allocating\": " + std::to_string(allocating) + "}";
}

double megabytes(double kilobytes) { return kilobytes / 1024; }

// Resident memory now, from /proc where there is one; 0 elsewhere.
double residentKilobytes() {
    // The first two fields of statm are total and resident size, both in pages. With 4096-byte
    // pages, 1000 resident pages give 4000 kilobytes.
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024;
}

}  // namespace

// The vector is taken by value because it gets sorted, and the callers' data must stay in
// recording order. For four values, percent 50 gives rank 2 and so index 1; percent 95 gives
// ceil(3.8) = 4 and so index 3. Percent 0 gives rank 0, which is mapped to the smallest value.
float percentile(std::vector<float> values, double percent) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const double rank = std::ceil(percent / 100 * static_cast<double>(values.size()));
    const size_t index = rank < 1 ? 0 : static_cast<size_t>(rank) - 1;
    return values[std::min(index, values.size() - 1)];
}

// Reserving up front keeps the recording itself from reallocating in the middle of a run of
// ordinary length.
FrameStats::FrameStats() {
    for (auto* values : {&_stepMs, &_drawMs, &_intervalMs}) values->reserve(RESERVED_FRAMES);
    _allocations.reserve(RESERVED_FRAMES);
}

void FrameStats::addStep(double seconds, uint64_t allocations) {
    _stepMs.push_back(static_cast<float>(seconds * 1000));
    // A count too large for 32 bits is held at the maximum instead of wrapping to a small number.
    _allocations.push_back(static_cast<uint32_t>(std::min<uint64_t>(allocations, UINT32_MAX)));
}

void FrameStats::addPicture(double drawSeconds, double presentedAt) {
    _drawMs.push_back(static_cast<float>(drawSeconds * 1000));
    // A negative _lastPresent means no picture yet, so the first one has no interval: 3 pictures
    // give 2 intervals. This needs a clock that does not go below zero.
    if (_lastPresent >= 0) _intervalMs.push_back(static_cast<float>((presentedAt - _lastPresent) * 1000));
    _lastPresent = presentedAt;
}

std::string FrameStats::json(double wallSeconds) const {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // User plus system time over all threads of the process. Divided by the wall time below it
    // gives the cores in use: 1.5 CPU seconds in 3 wall seconds is 0.5, and several busy threads
    // can push it above 1.
    const double cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                       static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    std::string json = "{\n";
    json += "  \"frames_presented\": " + std::to_string(_drawMs.size()) + ",\n";
    json += "  \"frame_interval_ms\": " + summary(_intervalMs) + ",\n";
    json += "  \"draw_ms\": " + summary(_drawMs) + ",\n";
    json += "  \"steps\": " + std::to_string(_stepMs.size()) + ",\n";
    json += "  \"logic_ms\": " + summary(_stepMs) + ",\n";
    json += "  \"allocations_per_step\": " + allocationSummary(_allocations, 0) + ",\n";
    // Skips the first 60 steps; a run of 60 or fewer reports zeros here.
    json += "  \"allocations_per_step_after_settling\": " + allocationSummary(_allocations, SETTLING_STEPS) +
            ",\n";
    json += "  \"wall_seconds\": " + number(wallSeconds) + ",\n";
    json += "  \"cpu_seconds\": " + number(cpu) + ",\n";
    json += "  \"cpu_cores\": " + number(wallSeconds > 0 ? cpu / wallSeconds : 0) + ",\n";
    // ru_maxrss is in kilobytes on Linux.
    json += "  \"peak_rss_mb\": " + number(megabytes(static_cast<double>(usage.ru_maxrss))) + ",\n";
    json += "  \"rss_mb\": " + number(megabytes(residentKilobytes())) + "\n";
    return json + "}\n";
}

}  // namespace leapling
