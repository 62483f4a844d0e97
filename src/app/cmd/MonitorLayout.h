#pragma once

#include <vector>

#include "app/cmd/MonitorRecord.h"
#include "app/log/Logger.h"
#include "platform/Desktop.h"

namespace pomi::app {

// The records of get_monitor_layout, in the system's order, with their log lines. Reads
// the monitors anew on every call; an unreadable list gives no records.
std::vector<MonitorRecord> buildMonitorLayout(platform::Desktop& desktop, log::Logger& logger);

}  // namespace pomi::app
