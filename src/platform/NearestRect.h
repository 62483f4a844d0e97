#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>

#include "platform/Desktop.h"

namespace pomi::platform {

// Squared distance from a point to the nearest pixel of a rectangle; 0 inside it.
inline std::int64_t squaredDistance(const Rect& rect, Point point) {
    const std::int64_t right = std::int64_t{rect.x} + rect.width - 1;
    const std::int64_t bottom = std::int64_t{rect.y} + rect.height - 1;
    const std::int64_t dx =
        std::max({std::int64_t{rect.x} - point.x, std::int64_t{0}, point.x - right});
    const std::int64_t dy =
        std::max({std::int64_t{rect.y} - point.y, std::int64_t{0}, point.y - bottom});
    return dx * dx + dy * dy;
}

// The item whose rectangle contains the point, else the nearest one (the first on a tie),
// as the system's nearest-monitor lookup picks it; nullopt for no items.
template <class Items, class RectOf>
std::optional<std::size_t> nearestIndex(const Items& items, Point point, RectOf rectOf) {
    std::optional<std::size_t> nearest;
    std::int64_t nearestDistance = std::numeric_limits<std::int64_t>::max();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::int64_t distance = squaredDistance(rectOf(items[i]), point);
        if (distance < nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    return nearest;
}

}  // namespace pomi::platform
