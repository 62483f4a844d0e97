#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/cmd/MonitorRecord.h"
#include "app/log/Logger.h"
#include "platform/Desktop.h"

namespace pomi::app {

// The records of get_monitor_layout, in the system's order, with their log lines. Reads
// the monitors anew on every call; an unreadable list gives no records.
std::vector<MonitorRecord> buildMonitorLayout(platform::Desktop& desktop, log::Logger& logger);

// The monitors' labels, as the records carry them: "main" for the one at the primary's
// origin, "overlay_0", "overlay_1" ... for the others in order.
std::vector<std::string> monitorLabels(const std::vector<platform::DisplayMonitor>& monitors,
                                       std::optional<platform::Point> primary);

}  // namespace pomi::app
