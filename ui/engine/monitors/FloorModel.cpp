/*
 * Answers geometric questions about one desktop: which monitor holds a point, which monitors meet,
 * and how high a pet stands. Lookups scan the monitors in list order and give null or an empty
 * optional when nothing matches. The taskbar setting acts through getMonitorFloor, and so also on
 * the void search and the floor strip.
 */
#include "engine/monitors/FloorModel.h"

#include <cmath>

namespace pomi::engine {

namespace {

bool overlapsHorizontally(const DesktopMonitor& a, const DesktopMonitor& b) {
    // Strict on both sides: spans 0 to 100 and 100 to 200 only touch and do not overlap.
    return a.x < b.x + b.width && a.x + a.width > b.x;
}

bool meets(double edge, double otherEdge) {
    // A gap and an overlap count alike: an edge at 1080 meets 1071 and 1089, but not 1090.
    return std::abs(edge - otherEdge) < FloorModel::kSeamTolerance;
}

// Whether `other` adjoins `monitor` on the given side.
bool adjoins(const DesktopMonitor& monitor, const DesktopMonitor& other, Side side) {
    switch (side) {
        case Side::Top:
            return meets(other.y + other.height, monitor.y) && overlapsHorizontally(other, monitor);
        case Side::Bottom:
            return meets(other.y, monitor.y + monitor.height) &&
                   overlapsHorizontally(other, monitor);
        case Side::Left:
            return meets(other.x + other.width, monitor.x);
        case Side::Right:
            return meets(other.x, monitor.x + monitor.width);
    }
    return false;
}

}  // namespace

const DesktopMonitor* FloorModel::getMonitorAtCanvasPos(double x, double y) const {
    for (const DesktopMonitor& monitor : m_desktop.monitors) {
        // A point on a shared border is in both: with spans 0 to 1920 and 1920 to 3840, x 1920
        // goes to the one listed first.
        if (monitor.x <= x && x <= monitor.x + monitor.width && monitor.y <= y &&
            y <= monitor.y + monitor.height) {
            return &monitor;
        }
    }
    return nullptr;
}

double FloorModel::getMonitorFloor(const DesktopMonitor& monitor) const {
    return m_allowPetAboveTaskbar ? monitor.y + monitor.height
                                  : monitor.work_y + monitor.work_height;
}

bool FloorModel::hasNeighbor(const DesktopMonitor& monitor, Side side) const {
    return getNeighborMonitor(monitor, side) != nullptr;
}

const DesktopMonitor* FloorModel::getNeighborMonitor(const DesktopMonitor& monitor,
                                                     Side side) const {
    for (const DesktopMonitor& other : m_desktop.monitors) {
        // Monitors are told apart by address, so pass one from this desktop and not a copy.
        if (&other != &monitor && adjoins(monitor, other, side))
            return &other;
    }
    return nullptr;
}

std::optional<FloorInVoid> FloorModel::getNearestFloorInVoid(double x) const {
    std::optional<FloorInVoid> nearest;
    for (const DesktopMonitor& monitor : m_desktop.monitors) {
        if (x < monitor.x || x > monitor.x + monitor.width)
            continue;
        const double floor = getMonitorFloor(monitor);
        // y grows downward, so the smaller value is higher: of floors 1040 and 900, 900 wins.
        if (!nearest || floor < nearest->floor)
            nearest = FloorInVoid{floor, &monitor};
    }
    return nearest;
}

const DesktopMonitor* FloorModel::primaryMonitor() const {
    if (const DesktopMonitor* flagged = flaggedPrimaryMonitor())
        return flagged;
    return m_desktop.monitors.empty() ? nullptr : &m_desktop.monitors.front();
}

const DesktopMonitor* FloorModel::flaggedPrimaryMonitor() const {
    for (const DesktopMonitor& monitor : m_desktop.monitors) {
        if (monitor.is_primary)
            return &monitor;
    }
    return nullptr;
}

const DesktopMonitor* FloorModel::monitorByLabel(const std::string& label) const {
    for (const DesktopMonitor& monitor : m_desktop.monitors) {
        if (monitor.label == label)
            return &monitor;
    }
    return nullptr;
}

engine2d::Rect FloorModel::floorStrip(const DesktopMonitor& monitor) const {
    // The strip extends down from the floor: a floor at 1040 gives 1040 to 1120.
    return {monitor.x, getMonitorFloor(monitor), monitor.width, kFloorStripHeight};
}

}  // namespace pomi::engine
