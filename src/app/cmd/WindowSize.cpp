#include "app/cmd/WindowSize.h"

#include <cmath>
#include <limits>

#include "app/cmd/MonitorRecord.h"

namespace pomi::app {

namespace {

std::uint32_t toLogical(std::uint32_t physical, double scale) {
    const double logical = std::round(physical / scale);
    if (std::isnan(logical) || logical <= 0) {
        return 0;
    }
    constexpr double kMax = std::numeric_limits<std::uint32_t>::max();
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
    const double scale = window->devicePixelRatioF();
    const auto physical = [scale](int logical) {
        return static_cast<std::uint32_t>(std::lround(std::max(0, logical) * scale));
    };
    return logicalWindowSize(physical(window->width()), physical(window->height()), scale);
}

Json toJson(const WindowSize& size) {
    return Json{{"width", size.width},
                {"height", size.height},
                {"scale", scaleToJson(size.scale)},
                {"physical_width", size.physical_width},
                {"physical_height", size.physical_height}};
}

}  // namespace pomi::app
