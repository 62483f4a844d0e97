#pragma once

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/Desktop.h"
#include "platform/x11/EwmhAtoms.h"
#include "platform/x11/MonitorGeometry.h"
#include "platform/x11/Strut.h"

namespace pomi::platform::x11 {

// The monitors of an X11 screen and the room the panels leave on them, read anew at each
// call, in the Desktop's coordinates.
class X11Monitors {
public:
    X11Monitors(xcb_connection_t* connection, xcb_window_t root, const EwmhAtoms& atoms)
        : m_connection(connection), m_root(root), m_atoms(atoms) {}

    std::optional<std::vector<DisplayMonitor>> monitors() const;
    std::optional<Point> primaryMonitorOrigin() const;
    std::optional<RawDpi> rawDpiNear(Point point) const;
    std::optional<Rect> workAreaNear(Point point) const;

    // The RandR monitors, in root-window coordinates.
    std::optional<std::vector<XMonitor>> read() const;
    static std::optional<std::vector<XMonitor>> monitorsOf(
        const xcb_randr_get_monitors_reply_t* reply);

private:
    std::vector<Strut> readStruts(std::uint32_t rootWidth, std::uint32_t rootHeight) const;
    // The window manager's clients and every window shown on the root or in a frame there.
    std::vector<xcb_window_t> shownWindows() const;
    std::vector<xcb_window_t> childrenOf(std::span<const xcb_window_t> parents) const;
    std::string readResources() const;

    xcb_connection_t* m_connection;
    xcb_window_t m_root;
    EwmhAtoms m_atoms;
};

}  // namespace pomi::platform::x11
