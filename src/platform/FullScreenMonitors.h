#pragma once

#include <cstddef>
#include <vector>

#include "platform/Desktop.h"
#include "platform/RectIntersection.h"

namespace pomi::platform {

// The monitors (by index) that a full-screen window covers: the topmost window that shows
// on the monitor is a full-screen one and covers the whole monitor. A full-screen window
// beneath another window, or one that covers only part of the monitor, does not count.
inline std::vector<std::size_t> fullScreenMonitors(const std::vector<Rect>& monitors,
                                                   const std::vector<DesktopWindow>& bottomToTop) {
    std::vector<std::size_t> covered;
    for (std::size_t m = 0; m < monitors.size(); ++m) {
        for (auto window = bottomToTop.rbegin(); window != bottomToTop.rend(); ++window) {
            const std::optional<Rect> shared = intersection(window->frame, monitors[m]);
            if (!shared)
                continue;
            if (window->fullScreen && *shared == monitors[m])
                covered.push_back(m);
            break;
        }
    }
    return covered;
}

}  // namespace pomi::platform
