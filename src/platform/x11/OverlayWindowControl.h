#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <memory>
#include <span>

#include "platform/Desktop.h"
#include "platform/x11/EwmhAtoms.h"
#include "result/Result.h"

namespace pomi::platform::x11 {

// What keeps the overlay window where it belongs on an X11 screen: its marks for the window
// manager (above, out of the taskbar and pager, on every desktop, never focused), its place
// over the monitors, its place on top of the stack, and whether it takes the pointer.
class OverlayWindowControl {
public:
    OverlayWindowControl(xcb_connection_t* connection, xcb_window_t root, EwmhAtoms atoms,
                         xcb_atom_t compositorSelection)
        : m_connection(connection),
          m_root(root),
          m_atoms(atoms),
          m_compositorSelection(compositorSelection) {}

    void mark(xcb_window_t window) const;
    // `target` is in root-window coordinates.
    void place(xcb_window_t window, Rect target) const;
    void raise(xcb_window_t window) const;
    void keepAbove(xcb_window_t window) const;
    Status setInputPassThrough(xcb_window_t window, bool on) const;
    bool compositing() const;
    // Hears what may put the overlay window wrong; nullptr where that cannot be heard.
    std::unique_ptr<OverlayWatch> watch(xcb_window_t window) const;

private:
    void sendToRoot(xcb_window_t window, xcb_atom_t type,
                    std::span<const std::uint32_t, 5> data) const;
    // The overlay states a window has, asked for; read by writeOverlayStates.
    struct OverlayStatesAsked {
        xcb_get_property_cookie_t states;
        xcb_get_property_cookie_t desktop;
    };
    OverlayStatesAsked askOverlayStates(xcb_window_t window) const;
    // Writes the overlay's states on a window no window manager manages (or not yet), each
    // only where it is missing.
    void writeOverlayStates(xcb_window_t window, OverlayStatesAsked asked) const;
    // Asks the window manager for the overlay's states on a window it manages.
    void requestOverlayStates(xcb_window_t window) const;

    xcb_connection_t* m_connection;
    xcb_window_t m_root;
    EwmhAtoms m_atoms;
    xcb_atom_t m_compositorSelection;  // _NET_WM_CM_S<screen>, owned by a compositing manager
};

}  // namespace pomi::platform::x11
