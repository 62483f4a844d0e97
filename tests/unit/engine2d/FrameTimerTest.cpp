/*
 * Checks the smoothing of frame times: each tick takes the current time and returns the mean of up
 * to ten recent intervals, with each interval limited to between 0 and 1000 / 30 ms. Every table
 * row plays its intervals into a fresh timer and checks only the last delta.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine2d/FrameTimer.h"

namespace pomi::engine2d {
namespace {

struct TimingCase {
    const char* name;
    std::vector<double> intervalsMs;
    double expectedDeltaMs;
};

class FrameTimerTest : public ::testing::TestWithParam<TimingCase> {};

TEST_P(FrameTimerTest, DeltaIsTheMeanOfTheLastTenCappedIntervals) {
    FrameTimer timer;
    // Starting away from zero shows that the first tick does not take the time itself for an
    // interval.
    double now = 5000;
    double delta = timer.tick(now);
    EXPECT_EQ(delta, 0) << "the first frame has no interval";
    for (const double interval : GetParam().intervalsMs)
        delta = timer.tick(now += interval);
    EXPECT_NEAR(delta, GetParam().expectedDeltaMs, 1e-9);
}

// In OnlyTheLastTenCount the two long intervals have dropped out after twelve ticks. In the last
// row -20 counts as 0, so the mean is (20 + 0) / 2 = 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, FrameTimerTest,
    ::testing::Values(
        TimingCase{"SteadySixtyHertz", {16, 16, 16}, 16},
        TimingCase{"MeanOfFewerThanTen", {10, 20}, 15},
        TimingCase{"LongIntervalIsCapped", {1000}, 1000.0 / 30},
        TimingCase{"OnlyTheLastTenCount", {100, 100, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10}, 10},
        TimingCase{"CappedIntervalInTheMean",
                   {500, 10, 10, 10, 10, 10, 10, 10, 10, 10},
                   (1000.0 / 30 + 90) / 10},
        TimingCase{"ClockGoingBackCountsZero", {20, -20}, 10}),
    [](const ::testing::TestParamInfo<TimingCase>& info) { return info.param.name; });

}  // namespace
}  // namespace pomi::engine2d
