/*
 * Finds the display scale in X resource text. xftDpi cuts one line after another off the front of
 * its view, and scaleFromResources divides what it found by 96, so a value of 144 gives 1.5 and a
 * missing one gives 1. The views point into the caller's text, so no line is copied.
 */
#include "platform/x11/XftDpi.h"

#include <charconv>
#include <cmath>

namespace pomi::platform::x11 {

namespace {

constexpr double baseDpi = 96;

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::optional<double> parsePositive(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end check is what rejects
    // "96dpi". It also parses "inf" and "nan", which isfinite turns away.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) ||
        value <= 0) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<double> xftDpi(std::string_view resources) {
    std::optional<double> found;
    while (!resources.empty()) {
        const auto lineEnd = resources.find('\n');
        const std::string_view line = resources.substr(0, lineEnd);
        resources =
            lineEnd == std::string_view::npos ? std::string_view{} : resources.substr(lineEnd + 1);

        const auto colon = line.find(':');
        // A later line with a bad value also clears a good one found before it.
        if (colon != std::string_view::npos && trimmed(line.substr(0, colon)) == "Xft.dpi") {
            // xrdb keeps the last definition of a name, so the last line wins.
            found = parsePositive(trimmed(line.substr(colon + 1)));
        }
    }
    return found;
}

double scaleFromResources(std::string_view resources) {
    return xftDpi(resources).value_or(baseDpi) / baseDpi;
}

}  // namespace pomi::platform::x11
