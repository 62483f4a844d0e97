#pragma once

#include <optional>
#include <string>

#include "engine/monitors/DesktopMonitor.h"
#include "engine2d/Geometry.h"

namespace pomi::engine {

enum class Side { Top, Bottom, Left, Right };

// The highest floor found at some x, and the monitor it belongs to.
struct FloorInVoid {
    double floor;
    const DesktopMonitor* monitor;
};

// Where the monitors' floors are and which monitors meet. Reads the desktop it was given,
// so it must not outlive it; the monitors it returns point into that desktop.
class FloorModel {
public:
    static constexpr double kSeamTolerance = 10;     // edges closer than this meet, canvas units
    static constexpr double kFloorStripHeight = 80;  // canvas units

    FloorModel(const VirtualDesktop& desktop, bool allowPetAboveTaskbar)
        : m_desktop(desktop), m_allowPetAboveTaskbar(allowPetAboveTaskbar) {}
    // It keeps a reference: a temporary desktop would be gone after the call.
    FloorModel(VirtualDesktop&&, bool) = delete;

    // On: floors are the monitors' bottom edges, in front of a bottom taskbar. Off: the
    // bottom of each work area, on top of the taskbar.
    void setAllowPetAboveTaskbar(bool on) { m_allowPetAboveTaskbar = on; }
    bool allowPetAboveTaskbar() const { return m_allowPetAboveTaskbar; }
    const VirtualDesktop& desktop() const { return m_desktop; }

    // The first monitor, in list order, whose rectangle (edges included) holds the point.
    const DesktopMonitor* getMonitorAtCanvasPos(double x, double y) const;
    double getMonitorFloor(const DesktopMonitor& monitor) const;

    bool hasNeighbor(const DesktopMonitor& monitor, Side side) const;
    // The first other monitor that meets the given edge of this one. Left and right
    // neighbours may sit at any height; top and bottom ones must overlap horizontally.
    const DesktopMonitor* getNeighborMonitor(const DesktopMonitor& monitor, Side side) const;

    // Among the monitors whose horizontal span (ends included) holds x, the highest floor
    // on screen; the first monitor wins a tie.
    std::optional<FloorInVoid> getNearestFloorInVoid(double x) const;

    // The monitor flagged primary, else the first, else none.
    const DesktopMonitor* primaryMonitor() const;
    // The monitor flagged primary, or none: no other monitor stands in.
    const DesktopMonitor* flaggedPrimaryMonitor() const;
    const DesktopMonitor* monitorByLabel(const std::string& label) const;

    // The solid strip whose top edge is the monitor's floor, as wide as the monitor.
    engine2d::Rect floorStrip(const DesktopMonitor& monitor) const;

private:
    const VirtualDesktop& m_desktop;
    bool m_allowPetAboveTaskbar;
};

}  // namespace pomi::engine
