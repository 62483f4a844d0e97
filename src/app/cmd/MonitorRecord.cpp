/*
 * Turns a monitor record into the JSON object for the pages, and its scale into text.
 */
#include "app/cmd/MonitorRecord.h"

#include <charconv>
#include <cmath>

namespace pomi::app {

Json scaleToJson(double scale) {
    // JSON has no notation for infinity or NaN.
    if (!std::isfinite(scale)) {
        return nullptr;
    }
    return scale;
}

std::string formatScale(double scale) {
    char buffer[32];
    // Without a precision, to_chars writes the shortest digits that read back as the same double,
    // which fit in 32 characters. It adds no terminating zero, so the string ends at the returned
    // pointer.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, scale);
    return std::string(buffer, result.ptr);
}

Json toJson(const MonitorRecord& record) {
    return Json{{"x", record.x},
                {"y", record.y},
                {"width", record.width},
                {"height", record.height},
                {"work_x", record.work_x},
                {"work_y", record.work_y},
                {"work_width", record.work_width},
                {"work_height", record.work_height},
                {"scale", scaleToJson(record.scale)},
                {"raw_dpi_x", record.raw_dpi_x},
                {"raw_dpi_y", record.raw_dpi_y},
                {"is_primary", record.is_primary},
                {"label", record.label}};
}

}  // namespace pomi::app
