#pragma once

namespace pomi::engine {

inline constexpr double FRAME_RATE = 24;  // animation frames and behaviour ticks per second
inline constexpr double UPDATE_DELAY = 1000 / FRAME_RATE;  // one behaviour tick, ms
inline constexpr double PET_MOVE_VELOCITY =
    FRAME_RATE * 2.35;  // climbing and crawling, canvas units per s
inline constexpr double DEFAULT_PET_SCALE = 0.6;

// A pet scale the scene can draw: a number above 0, and not so large that the prepared
// pictures would not fit in memory.
inline constexpr double MAX_PET_SCALE = 10;
inline bool isUsablePetScale(double scale) {
    return scale > 0 && scale <= MAX_PET_SCALE;
}

}  // namespace pomi::engine
