/*
 * Takes the larger of the two near edges and the smaller of the two far edges, in 64 bits so that
 * x plus width cannot overflow the 32-bit coordinates.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

#include "platform/Desktop.h"

namespace pomi::platform {

// The part two rectangles share; nullopt when they share no pixel.
inline std::optional<Rect> intersection(const Rect& a, const Rect& b) {
    const std::int64_t left = std::max<std::int64_t>(a.x, b.x);
    const std::int64_t top = std::max<std::int64_t>(a.y, b.y);
    const std::int64_t right =
        std::min<std::int64_t>(std::int64_t{a.x} + a.width, std::int64_t{b.x} + b.width);
    const std::int64_t bottom =
        std::min<std::int64_t>(std::int64_t{a.y} + a.height, std::int64_t{b.y} + b.height);
    // Rectangles that merely touch share nothing: x 0 with width 10 beside x 10 gives left 10 and
    // right 10.
    if (right <= left || bottom <= top) {
        return std::nullopt;
    }
    return Rect{static_cast<std::int32_t>(left), static_cast<std::int32_t>(top),
                static_cast<std::uint32_t>(right - left), static_cast<std::uint32_t>(bottom - top)};
}

}  // namespace pomi::platform
