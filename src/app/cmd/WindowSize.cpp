/*
 * Converts a window's physical pixel size to logical pixels and packs both, with the scale, into a
 * record that can be sent as JSON. Reading a widget supplies the numbers, and the pure conversion
 * does the arithmetic, so it can be used without a window.
 */
#include "app/cmd/WindowSize.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/cmd/MonitorRecord.h"
#include "app/utils/NativeWindowSize.h"

namespace pomi::app {

namespace {

std::uint32_t toLogical(std::uint32_t physical, double scale) {
    const double logical = std::round(physical / scale);
    // Catches 0 / 0, which is NaN, and the negative results of a negative scale.
    if (std::isnan(logical) || logical <= 0) {
        return 0;
    }
    constexpr double kMax = std::numeric_limits<std::uint32_t>::max();
    // Casting a double beyond the integer range is undefined, so large results, including infinity
    // from a zero scale, are clamped first. Ordinary case: 1001 / 1.5 = 667.33 gives 667.
    return logical >= kMax ? std::numeric_limits<std::uint32_t>::max()
                           : static_cast<std::uint32_t>(logical);
}

}  // namespace

WindowSize logicalWindowSize(std::uint32_t physicalWidth, std::uint32_t physicalHeight,
                             double scale) {
    return WindowSize{toLogical(physicalWidth, scale), toLogical(physicalHeight, scale), scale,
                      physicalWidth, physicalHeight};
}

Result<WindowSize> readWindowSize(const QWidget* window) {
    if (window == nullptr) {
        return Result<WindowSize>::failure("the calling window was not found");
    }
    const QSize physical = nativeWindowSize(*window);
    return logicalWindowSize(static_cast<std::uint32_t>(std::max(0, physical.width())),
                             static_cast<std::uint32_t>(std::max(0, physical.height())),
                             window->devicePixelRatioF());
}

Json toJson(const WindowSize& size) {
    return Json{{"width", size.width},
                {"height", size.height},
                {"scale", scaleToJson(size.scale)},
                {"physical_width", size.physical_width},
                {"physical_height", size.physical_height}};
}

}  // namespace pomi::app
