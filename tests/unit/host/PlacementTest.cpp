/*
 * Checks how the pet overlay is laid over the monitors and brought back. Placing at start-up sets
 * click-through at once and does the placing and raising after a delay, so those tests wait in the
 * event loop. The reposition and reopen commands are checked as soon as the call returns. The fake
 * desktop records placements, raises and click-through per native window, and the tests compare
 * those records and the log.
 */
#include <gtest/gtest.h>

#include <QWindow>

#include "HostFixture.h"

namespace pomi::test {
namespace {

using app::Json;
using platform::Rect;
using namespace std::chrono_literals;

// The fake desktop knows windows by native handle, so a widget has to be turned into one before
// comparing.
platform::NativeWindow handleOf(QWidget* window) {
    return static_cast<platform::NativeWindow>(window->winId());
}

TEST_F(HostFixture, StartUpPlacementCoversEveryMonitorAfterTheDelay) {
    desktop.addMonitor(Rect{0, 0, 1920, 1080}, true);
    desktop.addMonitor(Rect{-1280, 0, 1280, 1024});
    QWidget* window = factory.createPetOverlayWindow();

    ASSERT_TRUE(placement.placeAtStartUp(50ms).ok());
    EXPECT_EQ(desktop.inputPassesThrough(static_cast<platform::NativeWindow>(window->winId())),
              true);
    // The bounds are worked out before the delay: x from -1280 to 1920 is 3200 wide, and the
    // taller monitor gives the height of 1080.
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"[Pomi][INFO] Virtual desktop: 3200x1080 at (-1280,0)"}));
    EXPECT_TRUE(desktop.placements().empty());  // not before the delay

    // Waits for the raise and not for the placement, because the raise comes last; by then both
    // records can be checked, and each must hold exactly one entry.
    ASSERT_TRUE(pumpUntil([&] { return !desktop.raisedWindows().empty(); }));
    EXPECT_EQ(
        desktop.placements(),
        (std::vector<platform::OverlayPlacement>{{handleOf(window), Rect{-1280, 0, 3200, 1080}}}));
    EXPECT_EQ(desktop.raisedWindows(), (std::vector<platform::NativeWindow>{handleOf(window)}));
}

TEST_F(HostFixture, StartUpPlacementWithoutMonitorsUsesTheFallback) {
    desktop.monitorsFail = true;
    factory.createPetOverlayWindow();
    ASSERT_TRUE(placement.placeAtStartUp(0ms).ok());
    ASSERT_TRUE(pumpUntil([&] { return !desktop.placements().empty(); }));
    // Start-up still has to put the overlay somewhere, so an unreadable monitor list leads to
    // 1920x1080 at the origin.
    EXPECT_EQ(desktop.placements().front().bounds, (Rect{0, 0, 1920, 1080}));
    EXPECT_EQ(log.lines().front(), "[Pomi][INFO] Virtual desktop: 1920x1080 at (0,0)");
}

TEST_F(HostFixture, StartUpPlacementWithoutTheOverlayFails) {
    // The missing window is reported by the return value at once, not after the delay.
    EXPECT_FALSE(placement.placeAtStartUp(0ms).ok());
}

TEST_F(HostFixture, RepositionPlacesWithoutTheFinalRaise) {
    desktop.addMonitor(Rect{0, 0, 1920, 1080}, true);
    desktop.addMonitor(Rect{1920, 0, 1920, 1080});
    QWidget* window = factory.createPetOverlayWindow();

    EXPECT_EQ(call("reposition_main_window").value(), nullptr);
    // Two monitors side by side make one rectangle, 1920 + 1920 = 3840 wide.
    EXPECT_EQ(
        desktop.placements(),
        (std::vector<platform::OverlayPlacement>{{handleOf(window), Rect{0, 0, 3840, 1080}}}));
    EXPECT_TRUE(desktop.raisedWindows().empty());
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "[Pomi::app::utils][INFO] repositioned window to (0,0) 3840x1080"}));
}

TEST_F(HostFixture, RepositionWithNoMonitorsLeavesTheWindowAlone) {
    factory.createPetOverlayWindow();
    // Unlike start-up there is no fallback here: the call succeeds, and neither a placement nor a
    // log line follows.
    EXPECT_EQ(call("reposition_main_window").value(), nullptr);
    EXPECT_TRUE(desktop.placements().empty());
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(HostFixture, RepositionWithoutTheOverlayFails) {
    desktop.addMonitor(Rect{0, 0, 1920, 1080}, true);
    // A monitor is added, since without one the command would have nothing to place.
    EXPECT_EQ(call("reposition_main_window").error(), "pet window not found");
}

TEST_F(HostFixture, ReopenOnlyFocusesAnExistingOverlay) {
    QWidget* window = factory.createPetOverlayWindow();
    EXPECT_EQ(call("reopen_main_window").value(), nullptr);
    // The same pointer as before means that no second overlay was made.
    EXPECT_EQ(overlay(), window);
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{
                  "[Pomi::app::utils][INFO] Main window already exists, brought to focus"}));
}

TEST_F(HostFixture, ReopenCreatesAClickThroughOverlay) {
    EXPECT_EQ(call("reopen_main_window").value(), nullptr);
    QWidget* window = overlay();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    // A reopened overlay must let input pass through just as one placed at start-up does, or it
    // would catch the clicks meant for what lies below.
    EXPECT_EQ(desktop.inputPassesThrough(static_cast<platform::NativeWindow>(window->winId())),
              true);
    ASSERT_FALSE(desktop.markedWindows().empty());
    EXPECT_EQ(desktop.markedWindows().front(),
              static_cast<platform::NativeWindow>(window->winId()));
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"[Pomi::app::utils][INFO] Reopened main window"}));
}

}  // namespace
}  // namespace pomi::test
