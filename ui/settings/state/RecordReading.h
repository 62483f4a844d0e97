#pragma once

#include <functional>
#include <string>

#include "settings/state/SettingsRecord.h"

namespace pomi::settings {

// The pet scales the slider offers. A file's scale outside them is taken as the nearer end:
// a larger pet costs memory by the square of its scale, and a smaller one is hard to find.
inline constexpr double kMinPetScale = setting::kPetScaleSmallest;
inline constexpr double kMaxPetScale = setting::kPetScaleLargest;

// A settings record read from the file, every value checked against its type.
struct RecordReading {
    SettingsRecord record;
    // False when the file gives no usable allowAutoStartUp: the registration decides then.
    bool autoStartGiven = false;
};

// Reads each key of `record` on its own: a key that is absent or null takes the default
// quietly; a value of the wrong type takes the default and is reported through
// `complain`. A petScale outside [kMinPetScale, kMaxPetScale] is taken as the nearer end
// and reported. A monitorWalkSpeedMultipliers entry that is not a finite number above 0 is
// left out (that monitor walks at factor 1) and reported; the other entries stay. false is
// a value like any other.
RecordReading readSettingsValues(const Json& record,
                                 const std::function<void(const std::string&)>& complain);

}  // namespace pomi::settings
