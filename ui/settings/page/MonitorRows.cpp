/*
 * Joins the monitors of the desktop layout with the map of walk speeds to make display rows, and
 * produces the changed map when one speed is edited. The monitor's label is the key in both
 * directions, so monitors with equal labels share one speed.
 */
#include "settings/page/MonitorRows.h"

#include <cmath>

namespace pomi::settings {

namespace {

// Halves are rounded away from zero: 1536.5 by 864 gives "1537x864".
std::string roundedSize(const engine::DesktopMonitor& monitor) {
    const auto whole = [](double value) { return std::to_string(std::llround(value)); };
    return whole(monitor.width) + "x" + whole(monitor.height);
}

}  // namespace

std::vector<MonitorRow> monitorRows(const engine::VirtualDesktop& desktop,
                                    const WalkSpeedMultipliers& multipliers) {
    std::vector<MonitorRow> rows;
    rows.reserve(desktop.monitors.size());
    for (std::size_t i = 0; i < desktop.monitors.size(); ++i) {
        const engine::DesktopMonitor& monitor = desktop.monitors[i];
        MonitorRow row;
        row.label = monitor.label;
        // Only the title gets the made-up name; the row's label stays empty and remains the key
        // for the speed.
        row.title = monitor.label.empty() ? "Monitor " + std::to_string(i + 1) : monitor.label;
        row.detail = monitor.is_primary ? "Primary" : roundedSize(monitor);
        const auto entry = multipliers.find(monitor.label);
        row.walkSpeed = entry != multipliers.end() ? entry->second : 1.0;
        rows.push_back(std::move(row));
    }
    return rows;
}

WalkSpeedMultipliers withWalkSpeed(WalkSpeedMultipliers multipliers, const std::string& label,
                                   double value) {
    multipliers[label] = value;
    return multipliers;
}

}  // namespace pomi::settings
