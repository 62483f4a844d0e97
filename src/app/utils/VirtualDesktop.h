#pragma once

#include <optional>
#include <vector>

#include "platform/Desktop.h"

namespace pomi::app {

// Used when no monitor can be read.
inline constexpr platform::Rect kFallbackVirtualDesktop{0, 0, 1920, 1080};

// The bounding box of all monitor rectangles (work areas play no part); nullopt when
// there is no monitor.
std::optional<platform::Rect> virtualDesktopBounds(
    const std::vector<platform::DisplayMonitor>& monitors);

}  // namespace pomi::app
