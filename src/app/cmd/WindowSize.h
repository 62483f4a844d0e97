#pragma once

#include <QWidget>
#include <cstdint>
#include <optional>

#include "app/cmd/CommandSurface.h"
#include "result/Result.h"

namespace pomi::app {

// A window's inner size: logical pixels are physical ÷ scale, rounded half away from zero.
struct WindowSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    double scale = 1;
    std::uint32_t physical_width = 0;
    std::uint32_t physical_height = 0;
};

WindowSize logicalWindowSize(std::uint32_t physicalWidth, std::uint32_t physicalHeight,
                             double scale);

// The inner size of a live window; a failure names what could not be read.
Result<WindowSize> readWindowSize(const QWidget* window);

Json toJson(const WindowSize& size);

}  // namespace pomi::app
