/*
 * Converts between slider values, step indices and positions along the track. Indices run from 0
 * to stepCount(), and results that go past either end are clamped or, for the next step up or
 * down, empty. NaN input gives 0 or no step.
 */
#include "settings/page/SliderSteps.h"

#include <algorithm>
#include <cmath>

namespace pomi::settings {

namespace {

// Step values are shown with two decimals; six keep them exact without float noise.
constexpr double kValueResolution = 1e6;
constexpr double kSameValue = 1e-9;

}  // namespace

int SliderSteps::stepCount() const {
    // Written as negated comparisons so that a NaN in the range or step also ends here.
    if (!(step > 0) || !(maximum > minimum)) {
        return 0;
    }
    // The small addend makes up for division noise: (0.7 - 0.5) / 0.1 comes out just below 2 and
    // would otherwise floor to 1.
    return static_cast<int>(std::floor((maximum - minimum) / step + 1e-9));
}

double SliderSteps::valueAt(int index) const {
    const int clamped = std::clamp(index, 0, stepCount());
    const double value = minimum + clamped * step;
    return std::round(value * kValueResolution) / kValueResolution;
}

int SliderSteps::nearestIndex(double value) const {
    if (!(step > 0) || std::isnan(value)) {
        return 0;
    }
    const double steps = std::round((value - minimum) / step);
    // Clamped while still a double, since casting an infinite or huge value to int is undefined.
    return static_cast<int>(std::clamp(steps, 0.0, static_cast<double>(stepCount())));
}

double SliderSteps::fraction(double value) const {
    if (!(maximum > minimum) || std::isnan(value)) {
        return 0;
    }
    return std::clamp((value - minimum) / (maximum - minimum), 0.0, 1.0);
}

int SliderSteps::indexAtFraction(double fraction) const {
    if (std::isnan(fraction)) {
        return 0;
    }
    return nearestIndex(minimum + std::clamp(fraction, 0.0, 1.0) * (maximum - minimum));
}

std::optional<int> SliderSteps::stepAbove(double value) const {
    if (std::isnan(value)) {
        return std::nullopt;
    }
    for (int index = 0; index <= stepCount(); ++index) {
        // The tolerance keeps a value that sits on a step from finding that same step through
        // float noise.
        if (valueAt(index) > value + kSameValue) {
            return index;
        }
    }
    return std::nullopt;
}

std::optional<int> SliderSteps::stepBelow(double value) const {
    if (std::isnan(value)) {
        return std::nullopt;
    }
    // Searched from the top, so the first hit is the closest step below: with the default range,
    // 0.65 gives index 6, which is 0.6.
    for (int index = stepCount(); index >= 0; --index) {
        if (valueAt(index) < value - kSameValue) {
            return index;
        }
    }
    return std::nullopt;
}

bool SliderSteps::sameValue(double a, double b) {
    return std::abs(a - b) <= kSameValue;
}

}  // namespace pomi::settings
