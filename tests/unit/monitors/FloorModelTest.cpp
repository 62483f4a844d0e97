/*
 * Checks the geometry questions asked about a set of monitors: which one holds a point, where its
 * floor lies, which one adjoins it on a side, and which floor is nearest for an x outside them.
 * Each test fills a VirtualDesktop, builds a FloorModel on it and compares the answers. Monitors
 * come back as pointers into desktop.monitors, so the desktop must outlive the model and its list
 * must not be reallocated while such a pointer is in use.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "TestPet.h"
#include "engine/monitors/FloorModel.h"

namespace pomi::engine {
namespace {

using testing::monitorAt;

// The first two monitors share the edge x = 1000 and both contain it, so list order decides there.
// The third starts at 2000, leaving a gap from 1800. NaN lies in no monitor, as every range
// comparison with it is false.
TEST(FloorModelTest, MonitorAtAPointIncludesTheEdgesAndTheFirstWinsOnASeam) {
    VirtualDesktop desktop;
    desktop.monitors = {monitorAt("main", 0, 0, 1000, 800),
                        monitorAt("overlay_0", 1000, 0, 800, 600),
                        monitorAt("overlay_1", 2000, 0, 800, 600)};
    const FloorModel floors(desktop, false);

    EXPECT_EQ(floors.getMonitorAtCanvasPos(0, 0), &desktop.monitors[0]);
    EXPECT_EQ(floors.getMonitorAtCanvasPos(1000, 800), &desktop.monitors[0])
        << "bottom-right corner included";
    EXPECT_EQ(floors.getMonitorAtCanvasPos(1000, 300), &desktop.monitors[0])
        << "the seam belongs to the first";
    EXPECT_EQ(floors.getMonitorAtCanvasPos(1000.5, 300), &desktop.monitors[1]);
    EXPECT_EQ(floors.getMonitorAtCanvasPos(1500, 700), nullptr) << "below the shorter monitor";
    EXPECT_EQ(floors.getMonitorAtCanvasPos(1900, 300), nullptr) << "in the gap";
    EXPECT_EQ(floors.getMonitorAtCanvasPos(-0.5, 300), nullptr);
    EXPECT_EQ(floors.getMonitorAtCanvasPos(std::numeric_limits<double>::quiet_NaN(), 300), nullptr);
}

// The monitor spans y 100 to 900 and its work area ends 40 higher, at 860. The setting moves the
// floor from 860 to 900, and the strip follows with its height of 80 unchanged, so it may reach
// below the monitor.
TEST(FloorModelTest, FloorIsTheWorkAreaBottomOrWithTheSettingTheMonitorBottom) {
    VirtualDesktop desktop;
    desktop.monitors = {monitorAt("main", 0, 100, 1000, 800, 40)};
    FloorModel floors(desktop, false);
    const DesktopMonitor& monitor = desktop.monitors[0];

    EXPECT_DOUBLE_EQ(floors.getMonitorFloor(monitor), 860);
    EXPECT_EQ(floors.floorStrip(monitor), (engine2d::Rect{0, 860, 1000, 80}));

    floors.setAllowPetAboveTaskbar(true);
    EXPECT_DOUBLE_EQ(floors.getMonitorFloor(monitor), 900);
    EXPECT_EQ(floors.floorStrip(monitor), (engine2d::Rect{0, 900, 1000, 80}));
}

// One placement of a second monitor and the sides of main on which it must count as a neighbour.
struct NeighbourRow {
    const char* name;
    DesktopMonitor other;  // placed against main, 0,0 1000 × 800
    bool top, bottom, left, right;
};

// The distance between facing edges counts in both directions, gap or overlap, and must be under
// 10: 1008 and 992 pass against main's right edge at 1000, while 1010 fails. Left and right ignore
// the vertical position, so a monitor starting at y 900 still adjoins main, which ends at 800. Top
// and bottom also need a horizontal overlap wider than zero, which is why the corner case is a
// right neighbour but not a top one.
TEST(FloorModelTest, NeighboursMeetWithinTenUnits) {
    const NeighbourRow rows[] = {
        {"right, 8 units off and lower than main", monitorAt("b", 1008, 900, 500, 400), false,
         false, false, true},
        {"right, 10 units off", monitorAt("b", 1010, 0, 500, 400), false, false, false, false},
        {"right, overlapping main by 8", monitorAt("b", 992, 0, 500, 400), false, false, false,
         true},
        {"left, 9.9 units off", monitorAt("b", -509.9, 0, 500, 400), false, false, true, false},
        {"above, overlapping horizontally", monitorAt("b", 200, -600, 800, 600), true, false, false,
         false},
        {"above, 9 units off", monitorAt("b", 200, -609, 800, 600), true, false, false, false},
        {"above-right, touching only at the corner", monitorAt("b", 1000, -600, 800, 600), false,
         false, false, true},
        {"below, 5 units off", monitorAt("b", -300, 805, 400, 300), false, true, false, false},
        {"far away", monitorAt("b", 3000, 3000, 400, 300), false, false, false, false},
    };
    for (const NeighbourRow& row : rows) {
        SCOPED_TRACE(row.name);
        VirtualDesktop desktop;
        desktop.monitors = {monitorAt("main", 0, 0, 1000, 800), row.other};
        const FloorModel floors(desktop, false);
        const DesktopMonitor& main = desktop.monitors[0];
        EXPECT_EQ(floors.hasNeighbor(main, Side::Top), row.top);
        EXPECT_EQ(floors.hasNeighbor(main, Side::Bottom), row.bottom);
        EXPECT_EQ(floors.hasNeighbor(main, Side::Left), row.left);
        EXPECT_EQ(floors.hasNeighbor(main, Side::Right), row.right);
        EXPECT_EQ(floors.getNeighborMonitor(main, Side::Right),
                  row.right ? &desktop.monitors[1] : nullptr);
        EXPECT_EQ(floors.getNeighborMonitor(main, Side::Left),
                  row.left ? &desktop.monitors[1] : nullptr);
        // The relation holds both ways.
        EXPECT_EQ(floors.hasNeighbor(desktop.monitors[1], Side::Left), row.right);
        EXPECT_EQ(floors.hasNeighbor(desktop.monitors[1], Side::Bottom), row.top);
    }
}

// Both other monitors start at main's right edge, so the earlier list entry is returned, not the
// higher one.
TEST(FloorModelTest, AMonitorIsNotItsOwnNeighbourAndTheFirstNeighbourIsReturned) {
    VirtualDesktop desktop;
    desktop.monitors = {monitorAt("main", 0, 0, 1000, 800), monitorAt("low", 1000, 500, 500, 400),
                        monitorAt("high", 1000, -400, 500, 400)};
    const FloorModel floors(desktop, false);
    EXPECT_EQ(floors.getNeighborMonitor(desktop.monitors[0], Side::Right), &desktop.monitors[1]);

    VirtualDesktop narrow;
    // At 5 × 5 the monitor's own opposite edges are within the limit of 10 of each other, so it
    // would adjoin itself on all four sides if it were not excluded.
    narrow.monitors = {monitorAt("main", 0, 0, 5, 5)};
    const FloorModel alone(narrow, false);
    for (Side side : {Side::Top, Side::Bottom, Side::Left, Side::Right}) {
        EXPECT_FALSE(alone.hasNeighbor(narrow.monitors[0], side));
    }
}

// The highest floor is the one with the smallest y. At x 1500 the floors are 600 and 1000, so 600
// wins; at the seam x 1000 they are 760 for main and 600 for the short monitor, so 600 wins again.
// Only x matters, and an x that no monitor spans gives no result.
TEST(FloorModelTest, NearestFloorInAVoidIsTheHighestFloorAtThatX) {
    VirtualDesktop desktop;
    desktop.monitors = {
        monitorAt("main", 0, 0, 1000, 800, 40), monitorAt("short", 1000, 0, 800, 600),
        monitorAt("under", 1200, 600, 600, 400), monitorAt("twin", 2000, 0, 500, 600),
        monitorAt("twin2", 2000, 0, 500, 600)};
    const FloorModel floors(desktop, false);

    const struct {
        const char* name;
        double x;
        std::optional<double> floor;
        const DesktopMonitor* monitor;
    } rows[] = {
        {"below the short monitor, beside the one under it", 1100, 600, &desktop.monitors[1]},
        {"above the monitor under the short one: the higher floor", 1500, 600,
         &desktop.monitors[1]},
        {"on the seam, both ends count", 1000, 600, &desktop.monitors[1]},
        {"only main", 500, 760, &desktop.monitors[0]},
        {"in the gap", 1900, std::nullopt, nullptr},
        {"a tie goes to the first", 2200, 600, &desktop.monitors[3]},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::optional<FloorInVoid> found = floors.getNearestFloorInVoid(row.x);
        ASSERT_EQ(found.has_value(), row.floor.has_value());
        if (!found)
            continue;
        EXPECT_DOUBLE_EQ(found->floor, *row.floor);
        EXPECT_EQ(found->monitor, row.monitor);
    }
}

TEST(FloorModelTest, PrimaryIsTheFlaggedMonitorElseTheFirst) {
    VirtualDesktop desktop;
    // The model is built while the list is still empty and later sees both the new monitors and
    // the changed flag, so it must read the desktop at each call and not keep a copy.
    const FloorModel floors(desktop, false);
    EXPECT_EQ(floors.primaryMonitor(), nullptr);
    EXPECT_EQ(floors.monitorByLabel("main"), nullptr);

    desktop.monitors = {monitorAt("overlay_0", 0, 0, 800, 600),
                        monitorAt("overlay_1", 800, 0, 800, 600)};
    EXPECT_EQ(floors.primaryMonitor(), &desktop.monitors[0]);

    desktop.monitors[1].is_primary = true;
    EXPECT_EQ(floors.primaryMonitor(), &desktop.monitors[1]);
    EXPECT_EQ(floors.monitorByLabel("overlay_1"), &desktop.monitors[1]);
    // A label lookup has no fallback to the first monitor, unlike the primary lookup.
    EXPECT_EQ(floors.monitorByLabel("main"), nullptr);
}

}  // namespace
}  // namespace pomi::engine
