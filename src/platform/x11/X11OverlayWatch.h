#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <memory>

#include "platform/OverlayWatch.h"
#include "platform/x11/EwmhAtoms.h"
#include "platform/x11/StackingOrder.h"

namespace pomi::platform::x11 {

// Hears, on a connection of its own, the root's children being created, shown, restacked
// and destroyed, the overlay's window-manager states being rewritten, and the compositor's
// selection changing hands (XFixes). A window moved or resized is no news.
class X11OverlayWatch final : public OverlayWatch {
public:
    // nullptr where the server takes no second connection or has no XFixes.
    static std::unique_ptr<X11OverlayWatch> start(xcb_window_t root, xcb_window_t overlay,
                                                  const EwmhAtoms& atoms,
                                                  xcb_atom_t compositorSelection);
    ~X11OverlayWatch() override;
    X11OverlayWatch(const X11OverlayWatch&) = delete;
    X11OverlayWatch& operator=(const X11OverlayWatch&) = delete;

    int descriptor() const override;
    OverlayNews readNews() override;

private:
    X11OverlayWatch(xcb_connection_t* connection, xcb_window_t root, xcb_window_t overlay,
                    const EwmhAtoms& atoms, std::uint8_t selectionNotify, StackingOrder order);
    void take(const xcb_generic_event_t& event, OverlayNews& news);
    // Whether the change put something above the overlay, or the overlay below something.
    bool restacked(bool orderChanged, xcb_window_t window) const;

    xcb_connection_t* m_connection;
    xcb_window_t m_root;
    xcb_window_t m_overlay;
    xcb_atom_t m_wmState;
    xcb_atom_t m_wmDesktop;
    std::uint8_t m_selectionNotify;  // the XFixes selection event's response type
    StackingOrder m_order;
};

}  // namespace pomi::platform::x11
