#pragma once

#include <vector>

namespace pomi::petimport {

// Pomi plays a state's frames at one rate; packs give each picture its own number of
// ticks (1/25 s). The rate is the longest tick count that divides them all, and each
// picture repeats as often as it lasts; when that makes more than `maxFrames`, the rate
// halves until it does not (short pictures then keep one frame).
struct FrameTiming {
    double frameRate = 0;      // frames per second
    std::vector<int> repeats;  // frames per picture, in order
};

inline constexpr double kTicksPerSecond = 25;
inline constexpr int kMaxFramesPerState = 48;

FrameTiming frameTiming(const std::vector<int>& ticks, int maxFrames = kMaxFramesPerState);

}  // namespace pomi::petimport
