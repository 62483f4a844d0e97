/*
 * Turns raw property values into a Strut by position: its fields stand in the order of the 12
 * values. The short form gets ranges along the whole root window.
 */
#include "platform/x11/Strut.h"

namespace pomi::platform::x11 {

std::optional<Strut> strutFromPartial(std::span<const std::uint32_t> values) {
    if (values.size() < 12) {
        return std::nullopt;
    }
    return Strut{values[0], values[1], values[2], values[3], values[4],  values[5],
                 values[6], values[7], values[8], values[9], values[10], values[11]};
}

std::optional<Strut> strutFromFull(std::span<const std::uint32_t> values, std::uint32_t rootWidth,
                                   std::uint32_t rootHeight) {
    if (values.size() < 4 || rootWidth == 0 || rootHeight == 0) {
        return std::nullopt;
    }
    // Ranges include their end, so a height of 1080 ends at row 1079.
    const std::uint32_t lastRow = rootHeight - 1;
    const std::uint32_t lastColumn = rootWidth - 1;
    return Strut{values[0], values[1], values[2], values[3],  0, lastRow,
                 0,         lastRow,   0,         lastColumn, 0, lastColumn};
}

}  // namespace pomi::platform::x11
