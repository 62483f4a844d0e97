/*
 * Checks how FramePacer turns clock readings into numbered frames: which frames are due, how long
 * to sleep until a later one, and when a backlog is dropped instead of run. The clock is a plain
 * number passed in, so the tests jump through time without waiting. Instants are mostly chosen a
 * fraction of a frame past a boundary, so that rounding can't change the number of frames due.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/frames/FramePacer.h"

namespace pomi::engine {
namespace {

// Not zero, so a frame time computed without the start would fail the comparisons.
constexpr double kStart = 1000;
constexpr double kFrame = FramePacer::kFrameMs;

// Collects the times given to the callback and checks on each use that the returned count matches
// the number of callbacks.
std::vector<double> runDue(FramePacer& pacer, double nowMs) {
    std::vector<double> ran;
    const int count =
        pacer.runDue(nowMs, [&ran](double frameTimeMs) { ran.push_back(frameTimeMs); });
    EXPECT_EQ(count, static_cast<int>(ran.size())) << "the count returned is the frames run";
    return ran;
}

TEST(FramePacerTest, RunsEveryFrameDueOldestFirstWithItsOwnTime) {
    FramePacer pacer(kStart);
    // At 3.5 frames, frames 1, 2 and 3 are due and frame 4 is not.
    const std::vector<double> ran = runDue(pacer, kStart + 3.5 * kFrame);
    ASSERT_EQ(ran.size(), 3u);
    EXPECT_NEAR(ran[0], kStart + kFrame, 1e-9);
    EXPECT_NEAR(ran[1], kStart + 2 * kFrame, 1e-9);
    EXPECT_NEAR(ran[2], kStart + 3 * kFrame, 1e-9);
    EXPECT_EQ(pacer.framesRun(), 3);
}

TEST(FramePacerTest, AFrameRunsOnceAndNothingBeforeItsTime) {
    FramePacer pacer(kStart);
    EXPECT_TRUE(runDue(pacer, kStart).empty()) << "no frame is due at the start";
    EXPECT_TRUE(runDue(pacer, kStart - 500).empty()) << "nor before it";
    EXPECT_EQ(runDue(pacer, kStart + 1.2 * kFrame).size(), 1u);
    EXPECT_TRUE(runDue(pacer, kStart + 1.9 * kFrame).empty()) << "frame 1 ran already";
    // Frame 2 is due here; the extra 0.01 ms keeps rounding from putting the instant just before
    // it.
    EXPECT_EQ(runDue(pacer, kStart + 2 * kFrame + 0.01).size(), 1u);
}

TEST(FramePacerTest, SleepsUntilTheFrameAskedFor) {
    FramePacer pacer(kStart);
    runDue(pacer, kStart + 2.25 * kFrame);
    // Frames 1 and 2 have run, so one frame on is frame 3, and 3 - 2.25 leaves 0.75 of a frame.
    // Four frames on is frame 6, and 6 - 2.25 leaves 3.75: the count starts from the last frame
    // run, not from the current time.
    EXPECT_NEAR(pacer.planWake(kStart + 2.25 * kFrame, 1), 0.75 * kFrame, 1e-9);
    EXPECT_NEAR(pacer.planWake(kStart + 2.25 * kFrame, 4), 3.75 * kFrame, 1e-9)
        << "a sleep may skip frames in which nothing changes";
    EXPECT_DOUBLE_EQ(pacer.planWake(kStart + 10 * kFrame, 1), 0) << "a frame overdue: at once";
}

TEST(FramePacerTest, ABacklogUpToTheLimitIsRunInFull) {
    FramePacer pacer(kStart);
    const double now = kStart + (FramePacer::kMaxBacklogFrames + 0.5) * kFrame;
    EXPECT_EQ(runDue(pacer, now).size(), static_cast<std::size_t>(FramePacer::kMaxBacklogFrames));
}

TEST(FramePacerTest, ALongerBacklogIsDroppedAndOnlyTheLatestFrameRuns) {
    FramePacer pacer(kStart);
    runDue(pacer, kStart + kFrame);
    // A suspended machine wakes 10 s later.
    const double now = kStart + 10000 + 0.5 * kFrame;
    const std::vector<double> ran = runDue(pacer, now);
    ASSERT_EQ(ran.size(), 1u) << "the backlog is dropped, never replayed";
    const double latestFrame = kStart + 600 * kFrame;
    EXPECT_NEAR(ran[0], latestFrame, 1e-6);
    // Dropped frames count too: frame 1 ran, 598 were dropped and frame 600 ran. The value is thus
    // the number of the latest frame, not the number of callbacks.
    EXPECT_EQ(pacer.framesRun(), 600);
    EXPECT_TRUE(runDue(pacer, now).empty());
    EXPECT_EQ(runDue(pacer, latestFrame + 1.5 * kFrame).size(), 1u) << "and then on at its pace";
}

// A wake planned far ahead (frames whose ticks only count time) runs every frame up to
// it, woken early or on time; only lateness beyond the plan counts as a backlog.
TEST(FramePacerTest, FramesUpToAPlannedWakeRunInFullWhateverTheBacklogLimit) {
    const std::int64_t ahead = 4 * FramePacer::kMaxBacklogFrames;
    // Three wakes: halfway to the plan, on time, and late by exactly the limit. The cast below
    // cuts off the half frame, which leaves the number of frames due.
    for (const double wokenAt :
         {ahead / 2 + 0.5, ahead + 0.5, ahead + FramePacer::kMaxBacklogFrames + 0.5}) {
        FramePacer pacer(kStart);
        // Called for its effect on the pacer; the sleep it returns is of no interest here.
        pacer.planWake(kStart, ahead);
        SCOPED_TRACE(wokenAt);
        EXPECT_EQ(runDue(pacer, kStart + wokenAt * kFrame).size(),
                  static_cast<std::size_t>(wokenAt));
    }
    FramePacer pacer(kStart);
    pacer.planWake(kStart, ahead);
    // One frame more than the last case of the loop, which is enough to turn a full run into a
    // single frame.
    EXPECT_EQ(runDue(pacer, kStart + (ahead + FramePacer::kMaxBacklogFrames + 1.5) * kFrame).size(),
              1u)
        << "later than the plan by more than the limit: dropped";
}

}  // namespace
}  // namespace pomi::engine
