#pragma once

#include <string>
#include <vector>

namespace pomi::engine {

// One monitor in canvas units (physical pixels / layoutScale, origin at the top-left of
// the virtual desktop).
struct DesktopMonitor {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double physical_width = 0;   // physical pixels, as the host gave them
    double physical_height = 0;  // physical pixels, as the host gave them
    double work_x = 0;
    double work_y = 0;
    double work_width = 0;
    double work_height = 0;
    double scale = 1;  // the monitor's own scale factor
    double raw_dpi_x = 0;
    double raw_dpi_y = 0;
    bool is_primary = false;
    std::string label;  // "main", or "overlay_" and a counter
};

// A window's cache of the monitor layout in canvas units.
struct VirtualDesktop {
    std::vector<DesktopMonitor> monitors;  // in the host's order
    double min_x = 0;
    double min_y = 0;
    double global_width = 0;
    double global_height = 0;
};

// Where physical pixels and canvas units meet.
struct LayoutMapping {
    double originX = 0;      // desktopOrigin: smallest physical x over all monitors
    double originY = 0;      // desktopOrigin: smallest physical y over all monitors
    double layoutScale = 1;  // physical pixels per canvas unit
};

}  // namespace pomi::engine
