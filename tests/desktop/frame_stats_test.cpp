/*
 * Checks how the launcher measures and paces its frames: percentiles, allocation counts, the
 * number of steps to run for a given delay, and the JSON summary of a run. Percentiles and pacing
 * are computed from plain numbers, so those tests need no clock. Allocation counting works as a
 * start and stop pair around the measured code. The summary test feeds invented steps and pictures
 * to a statistics object and parses the report it writes.
 */
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <memory>
#include <thread>
#include <vector>

#include "AllocationCount.h"
#include "FrameLoop.h"
#include "FrameStats.h"

namespace {

using namespace leapling;

// The result is one of the values, not a mix of two: for ten values, 95 percent is rank 9.5,
// rounded up to the tenth, which is 10. Zero percent gives the smallest value, and an empty list
// gives 0.
TEST(Percentile, NearestRankOfUnsortedValues) {
    const std::vector<float> values = {9, 1, 8, 2, 7, 3, 6, 4, 5, 10};
    EXPECT_EQ(percentile(values, 50), 5);
    EXPECT_EQ(percentile(values, 95), 10);
    EXPECT_EQ(percentile(values, 0), 1);
    EXPECT_EQ(percentile(values, 100), 10);
    EXPECT_EQ(percentile({}, 50), 0);
}

TEST(AllocationCount, CountsTheCallingThreadsAllocationsBetweenStartAndStop) {
    auto before = std::make_unique<int>(1);  // not counted: before the start
    startCountingAllocations();
    auto one = std::make_unique<int>(2);
    std::vector<int> grown;
    for (int i = 0; i < 3; ++i) grown.push_back(i);  // capacities 1, 2, 4
    // Joining here puts the other thread's allocation between start and stop, so only the thread
    // it ran on keeps it out of the count.
    std::thread([] { auto elsewhere = std::make_unique<int>(3); }).join();
    const uint64_t counted = stopCountingAllocations();
    // One, three growths and the thread's state, made here; what the thread allocates is not counted.
    EXPECT_EQ(counted, 5u);
    auto after = std::make_unique<int>(4);
    // A new start begins at zero; the five counted before do not carry over.
    startCountingAllocations();
    EXPECT_EQ(stopCountingAllocations(), 0u);
}

struct PacingCase {
    const char* name;
    double now;  // in frames after the frame was due
    int steps;
    double nextDue;  // in frames
};

class Pacing : public ::testing::TestWithParam<PacingCase> {};

TEST_P(Pacing, AtMostOneCatchUpStepAndNoSpiral) {
    const double interval = 1.0 / 60, due = 100;
    const PacingCase& c = GetParam();
    const FramePacing pacing = paceFrame(due + c.now * interval, due, interval);
    EXPECT_EQ(pacing.steps, c.steps);
    EXPECT_NEAR(pacing.nextDue, due + c.nextDue * interval, 1e-9);
}

// At 1.2 frames late two steps run and the next is due at 2, still on the old grid. At 30.5 late
// also only two run, and the next is due one frame after now, at 31.5, so the missed frames are
// given up.
INSTANTIATE_TEST_SUITE_P(Cases, Pacing,
                         ::testing::Values(PacingCase{"early", -0.5, 0, 0}, PacingCase{"on_time", 0, 1, 1},
                                           PacingCase{"a_little_late", 0.3, 1, 1},
                                           PacingCase{"a_frame_behind", 1.2, 2, 2},
                                           PacingCase{"stalled", 30.5, 2, 31.5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FrameStats, SummarisesStepsPicturesAndTheSettledSteps) {
    FrameStats stats;
    // The expected total of 70 makes the settling part 60 steps with 7 allocations each. Of steps
    // 60 to 69 only 60 and 65 divide by 5, so two steps allocate 3.
    for (size_t step = 0; step < FrameStats::SETTLING_STEPS + 10; ++step)
        stats.addStep(0.001, step < FrameStats::SETTLING_STEPS ? 7 : step % 5 == 0 ? 3 : 0);
    // Times go in as seconds and come out as milliseconds: pictures 0.02 apart have a median
    // interval of 20.
    for (int picture = 0; picture < 5; ++picture) stats.addPicture(0.002, picture * 0.02);
    rapidjson::Document json;
    json.Parse(stats.json(1.0).c_str());
    ASSERT_TRUE(json.IsObject());
    EXPECT_EQ(json["frames_presented"].GetInt(), 5);
    EXPECT_EQ(json["steps"].GetInt(), 70);
    EXPECT_NEAR(json["frame_interval_ms"]["median"].GetDouble(), 20, 1e-3);
    EXPECT_NEAR(json["draw_ms"]["max"].GetDouble(), 2, 1e-3);
    EXPECT_NEAR(json["logic_ms"]["mean"].GetDouble(), 1, 1e-3);
    EXPECT_EQ(json["allocations_per_step"]["total"].GetInt(), 7 * 60 + 2 * 3);
    EXPECT_EQ(json["allocations_per_step"]["steps_allocating"].GetInt(), 60 + 2);
    const auto& settled = json["allocations_per_step_after_settling"];
    EXPECT_EQ(settled["steps"].GetInt(), 10);
    EXPECT_EQ(settled["max"].GetDouble(), 3);
    EXPECT_EQ(settled["steps_allocating"].GetInt(), 2);
    EXPECT_GT(json["peak_rss_mb"].GetDouble(), 0);
    EXPECT_GT(json["cpu_seconds"].GetDouble(), 0);
}

}  // namespace
