/*
 * Smooths frame times with a ring of recent intervals.
 */
#include "engine2d/FrameTimer.h"

#include <algorithm>
#include <numeric>

namespace pomi::engine2d {

double FrameTimer::tick(double nowMs) {
    if (!m_lastMs) {
        m_lastMs = nowMs;
        return 0;
    }
    // A clock that steps back counts as an interval of 0.
    const double interval = std::clamp(nowMs - *m_lastMs, 0.0, m_def.maxIntervalMs);
    m_lastMs = nowMs;
    m_intervals[m_next] = interval;
    m_next = (m_next + 1) % smoothingFrames;
    m_count = std::min(m_count + 1, smoothingFrames);
    // Until the ring is full, only the filled slots count towards the mean.
    const auto used = m_intervals.begin() + static_cast<std::ptrdiff_t>(m_count);
    return std::accumulate(m_intervals.begin(), used, 0.0) / static_cast<double>(m_count);
}

}  // namespace pomi::engine2d
