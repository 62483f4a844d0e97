#pragma once

#include <functional>
#include <string>

#include "settings/state/SettingsRecord.h"

namespace pomi::settings {

// Pet scales outside (0, kMaxPetScale] are refused (the settings table's range).
inline constexpr double kMaxPetScale = setting::kPetScale.range.atMost;

// A settings record read from the file, every value checked against its type.
struct RecordReading {
    SettingsRecord record;
    // False when the file gives no usable allowAutoStartUp: the registration decides then.
    bool autoStartGiven = false;
};

// Reads each key of `record` on its own: a key that is absent or null takes the default
// quietly; a value of the wrong type, or a petScale that is not a number in
// (0, kMaxPetScale], takes the default and is reported through `complain`. A
// monitorWalkSpeedMultipliers entry that is not a finite number above 0 is left out (that
// monitor walks at factor 1) and reported; the other entries stay. false and 0 are values
// like any other (a petScale of 0 is then refused as above).
RecordReading readSettingsValues(const Json& record,
                                 const std::function<void(const std::string&)>& complain);

}  // namespace pomi::settings
