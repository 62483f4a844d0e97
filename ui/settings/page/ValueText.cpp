/*
 * Formats a multiplier with two decimals and trims the text for display.
 */
#include "settings/page/ValueText.h"

#include <cstdio>
#include <string_view>

namespace pomi::settings {

std::string multiplierText(double value) {
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.2f", value);
    std::string text(digits);
    constexpr std::string_view kWholeSuffix = ".00";
    if (text.ends_with(kWholeSuffix)) {
        text.resize(text.size() - kWholeSuffix.size());
    }
    // A tiny negative value such as -0.001 prints as "-0.00", which the trimming above leaves as
    // "-0".
    if (text == "-0") {
        text = "0";
    }
    return text + "x";
}

}  // namespace pomi::settings
