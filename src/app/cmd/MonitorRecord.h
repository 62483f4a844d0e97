#pragma once

#include <cstdint>
#include <string>

#include "app/cmd/CommandSurface.h"

namespace pomi::app {

// One display monitor as the pages see it, in physical pixels of the virtual screen.
struct MonitorRecord {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::int32_t work_x = 0;
    std::int32_t work_y = 0;
    std::uint32_t work_width = 0;
    std::uint32_t work_height = 0;
    double scale = 1;  // effective DPI / 96
    std::uint32_t raw_dpi_x = 0;
    std::uint32_t raw_dpi_y = 0;
    bool is_primary = false;
    std::string label;  // "main" for the primary monitor, else "overlay_" and a counter
};

Json toJson(const MonitorRecord& record);

// A scale in its shortest decimal form ("1", "1.25"); JSON null when not finite.
Json scaleToJson(double scale);
std::string formatScale(double scale);

}  // namespace pomi::app
