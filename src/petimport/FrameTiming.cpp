/*
 * Converts picture durations in ticks into one frame rate and a repeat count for each picture.
 */
#include "petimport/FrameTiming.h"

#include <cmath>
#include <numeric>
#include <tuple>

namespace pomi::petimport {

FrameTiming frameTiming(const std::vector<int>& ticks, int maxFrames) {
    FrameTiming timing;
    if (ticks.empty())
        return timing;
    // gcd(0, n) is n, so the first tick sets the value. Ticks of 4 and 6 give 2: repeats 2 and 3
    // at 12.5 frames per second.
    long long quantum = 0;
    for (const int tick : ticks)
        quantum = std::gcd(quantum, static_cast<long long>(std::max(tick, 1)));
    const auto spread = [&](long long step) {
        std::vector<int> repeats;
        long long total = 0;
        for (const int tick : ticks) {
            const long long frames = std::max<long long>(
                1,
                std::llround(static_cast<double>(std::max(tick, 1)) / static_cast<double>(step)));
            repeats.push_back(static_cast<int>(frames));
            total += frames;
        }
        return std::make_pair(repeats, total);
    };
    auto [repeats, total] = spread(quantum);
    // The second test ends the loop once each picture is down to one frame, so with more pictures
    // than maxFrames the total stays above it.
    while (total > maxFrames && total > static_cast<long long>(ticks.size())) {
        quantum *= 2;
        std::tie(repeats, total) = spread(quantum);
    }
    timing.frameRate = kTicksPerSecond / static_cast<double>(quantum);
    timing.repeats = std::move(repeats);
    return timing;
}

}  // namespace pomi::petimport
