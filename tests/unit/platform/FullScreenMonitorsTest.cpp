/*
 * Checks which monitors count as covered by a full-screen window, given the windows from bottom to
 * top. Every row of one table goes through the same call, and the answer is a list of monitor
 * indices, 0 for the primary and 1 for the one at its right.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/FullScreenMonitors.h"

namespace pomi::platform {
namespace {

// A 1920x1080 primary and a 1280x1024 monitor at its right.
const std::vector<Rect> kMonitors{{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};

TEST(FullScreenMonitors, ATopmostFullScreenWindowThatCoversItsMonitor) {
    const DesktopWindow editor{{100, 100, 800, 600}, false};
    const DesktopWindow video{{0, 0, 1920, 1080}, true};
    const DesktopWindow videoOnTheRight{{1920, 0, 1280, 1024}, true};
    const struct {
        const char* what;
        // Order matters: the same two windows give {0} with the video last and nothing with the
        // editor last.
        std::vector<DesktopWindow> bottomToTop;
        // Indices in ascending order, whatever the windows' order.
        std::vector<std::size_t> covered;
    } rows[] = {
        {"no windows", {}, {}},
        {"an ordinary window", {editor}, {}},
        {"a full-screen window on top", {editor, video}, {0}},
        {"a window above the full-screen one", {video, editor}, {}},
        {"one on each monitor", {videoOnTheRight, video}, {0, 1}},
        {"a window above covers only the other monitor",
         {video, {{2000, 10, 300, 300}, false}},
         {0}},
        {"full screen but smaller than the monitor", {{{0, 0, 1280, 720}, true}}, {}},
        {"full screen across both monitors", {{{0, 0, 3200, 1080}, true}}, {0, 1}},
        {"an ordinary window the size of the monitor", {{{0, 0, 1920, 1080}, false}}, {}},
    };
    // The row's text is printed on failure, as all rows share one assertion.
    for (const auto& row : rows)
        EXPECT_EQ(fullScreenMonitors(kMonitors, row.bottomToTop), row.covered) << row.what;
}

}  // namespace
}  // namespace pomi::platform
