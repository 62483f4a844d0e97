#pragma once

#include <optional>

#include "settingkeys/SettingsTable.h"

namespace pomi::settings {

// The values a slider row can take: minimum, minimum + step, ... up to maximum.
struct SliderSteps {
    double minimum = 0;
    double maximum = 1;
    double step = 0.1;

    // Number of steps from minimum to maximum.
    int stepCount() const;
    // The value of step `index` (0 = minimum), clamped to the range and rounded so that
    // 0.5 + 2 x 0.1 is 0.7, not 0.7000000000000001.
    double valueAt(int index) const;
    // The step nearest to `value`, clamped to the range.
    int nearestIndex(double value) const;
    // Where the filled part of the track ends: (value - minimum) / (maximum - minimum),
    // clamped to [0, 1].
    double fraction(double value) const;
    // The step nearest to a point `fraction` of the way along the track.
    int indexAtFraction(double fraction) const;
    // The first step above `value` and the last step below it, none past either end. A
    // value between steps (0.65 from the file) lies between two; one on a step, between
    // its neighbours.
    std::optional<int> stepAbove(double value) const;
    std::optional<int> stepBelow(double value) const;
    // Whether two values are the same step value, float noise aside.
    static bool sameValue(double a, double b);
};

// The "Scale" slider of the pet page and the "Walk speed" sliders of the display page.
inline constexpr SliderSteps kPetScaleSteps{settingkeys::setting::kPetScaleSmallest,
                                            settingkeys::setting::kPetScaleLargest, 0.1};
inline constexpr SliderSteps kWalkSpeedSteps{0.25, 3, 0.05};

}  // namespace pomi::settings
