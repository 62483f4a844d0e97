#pragma once

#include <algorithm>
#include <cstdint>

namespace pomi::engine {

// The overlay's clock. Pets move and animate in frames of a 60 Hz display, but the process
// need not wake for each one: it runs every frame that is due when it wakes, and sleeps
// until the next frame in which something can change. After a pause beyond the planned
// wake (a suspended machine, a stalled X server) the backlog is dropped, never replayed.
class FramePacer {
public:
    static constexpr double kFrameMs = 1000.0 / 60;
    // More frames than this behind the planned wake: the rest is dropped and the next frame
    // runs at once.
    static constexpr std::int64_t kMaxBacklogFrames = 6;

    explicit FramePacer(double startMs) : m_startMs(startMs) {}

    // Calls run(frameTimeMs) for every frame due at nowMs, oldest first; returns how many ran.
    template <typename Run>
    int runDue(double nowMs, Run&& run) {
        std::int64_t due = framesAt(nowMs) - m_framesRun;
        if (framesAt(nowMs) - std::max(m_framesRun, m_plannedFrame) > kMaxBacklogFrames) {
            m_framesRun = framesAt(nowMs) - 1;
            due = 1;
        }
        for (std::int64_t i = 0; i < due; ++i) {
            ++m_framesRun;
            run(m_startMs + static_cast<double>(m_framesRun) * kFrameMs);
        }
        return static_cast<int>(due < 0 ? 0 : due);
    }

    // Plans the next wake for the frame that is `framesAhead` after the last one run; the
    // milliseconds from nowMs until then.
    double planWake(double nowMs, std::int64_t framesAhead) {
        m_plannedFrame = m_framesRun + framesAhead;
        return msUntilFrame(nowMs, framesAhead);
    }
    // Milliseconds from nowMs until the frame that is `framesAhead` after the last one run.
    double msUntilFrame(double nowMs, std::int64_t framesAhead) const {
        const double at = m_startMs + static_cast<double>(m_framesRun + framesAhead) * kFrameMs;
        return at > nowMs ? at - nowMs : 0;
    }

    std::int64_t framesRun() const { return m_framesRun; }

private:
    std::int64_t framesAt(double nowMs) const {
        return nowMs <= m_startMs ? 0 : static_cast<std::int64_t>((nowMs - m_startMs) / kFrameMs);
    }

    double m_startMs;
    std::int64_t m_framesRun = 0;
    std::int64_t m_plannedFrame = 0;
};

}  // namespace pomi::engine
