#pragma once

#include "settingkeys/SettingsTable.h"

namespace pomi::engine {

inline constexpr double FRAME_RATE = 24;  // animation frames and behaviour ticks per second
inline constexpr double UPDATE_DELAY = 1000 / FRAME_RATE;  // one behaviour tick, ms
inline constexpr double PET_MOVE_VELOCITY =
    FRAME_RATE * 2.35;  // climbing and crawling, canvas units per s
inline constexpr double DEFAULT_PET_SCALE = settingkeys::setting::kPetScale.defaultNumber;

// A pet scale the scene can draw: in the settings table's range, above 0 and not so large
// that the prepared pictures would not fit in memory.
inline constexpr double MAX_PET_SCALE = settingkeys::setting::kPetScale.range.atMost;
inline bool isUsablePetScale(double scale) {
    return settingkeys::setting::kPetScale.range.holds(scale);
}

}  // namespace pomi::engine
