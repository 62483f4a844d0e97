#pragma once

#include <array>
#include <cstddef>
#include <optional>

namespace pomi::engine2d {

struct FrameTimerDef {
    double maxIntervalMs = 1000.0 / 30;  // longest frame interval counted, ms
};

// Turns frame times into the frame delta: the mean of the last 10 frame intervals, each
// capped, so one slow frame does not throw pets across the screen.
class FrameTimer {
public:
    static constexpr std::size_t smoothingFrames = 10;

    explicit FrameTimer(FrameTimerDef def = {}) : m_def(def) {}

    // The delta for the frame at nowMs; 0 for the first frame.
    double tick(double nowMs);

private:
    FrameTimerDef m_def;
    std::optional<double> m_lastMs;
    std::array<double, smoothingFrames> m_intervals{};
    std::size_t m_count = 0;
    std::size_t m_next = 0;
};

}  // namespace pomi::engine2d
