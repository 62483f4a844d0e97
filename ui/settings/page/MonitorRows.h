#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/monitors/DesktopMonitor.h"

namespace pomi::settings {

using WalkSpeedMultipliers = std::map<std::string, double>;

// One monitor's block on the display page.
struct MonitorRow {
    std::string label;     // the monitor's label, the key of its walk-speed entry
    std::string title;     // the label, or "Monitor N" (from 1) when it has none
    std::string detail;    // "Primary", or the cached size such as "1536x864"
    double walkSpeed = 1;  // its multiplier, 1 without an entry
};

// The display page's blocks, in the cache's order.
std::vector<MonitorRow> monitorRows(const engine::VirtualDesktop& desktop,
                                    const WalkSpeedMultipliers& multipliers);

// A copy of the whole map with the entry for `label` set to `value`; other entries, also
// those of monitors that are gone, stay as they are.
WalkSpeedMultipliers withWalkSpeed(WalkSpeedMultipliers multipliers, const std::string& label,
                                   double value);

}  // namespace pomi::settings
