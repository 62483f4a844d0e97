#pragma once

#include <xcb/xcb.h>

#include <memory>
#include <unordered_set>

#include "platform/WorkAreaWatch.h"

namespace pomi::platform::x11 {

// Hears, on a connection of its own, what may change a monitor's work area: a window
// shown, hidden or gone among the root's children (a panel that starts or ends), the
// window manager's client list and work area changing (_NET_CLIENT_LIST, _NET_WORKAREA),
// and the struts of a dock, or of any window that reserves space, being rewritten (a
// panel moved to another edge).
class X11WorkAreaWatch final : public WorkAreaWatch {
public:
    // nullptr where the server takes no second connection.
    static std::unique_ptr<X11WorkAreaWatch> start(Listener changed);
    ~X11WorkAreaWatch() override;
    X11WorkAreaWatch(const X11WorkAreaWatch&) = delete;
    X11WorkAreaWatch& operator=(const X11WorkAreaWatch&) = delete;

    int descriptor() const override;
    bool readNews() override;

private:
    struct Atoms {
        xcb_atom_t clientList = XCB_ATOM_NONE;
        xcb_atom_t workArea = XCB_ATOM_NONE;
        xcb_atom_t strut = XCB_ATOM_NONE;
        xcb_atom_t strutPartial = XCB_ATOM_NONE;
        xcb_atom_t windowType = XCB_ATOM_NONE;
        xcb_atom_t dock = XCB_ATOM_NONE;
    };

    X11WorkAreaWatch(xcb_connection_t* connection, xcb_window_t root, Atoms atoms,
                     Listener changed);
    // Listens to the properties of every dock and strut holder not looked at before.
    void watchStrutHolders();
    bool isStrutHolder(xcb_window_t window) const;

    xcb_connection_t* m_connection;
    xcb_window_t m_root;
    Atoms m_atoms;
    Listener m_changed;
    std::unordered_set<xcb_window_t> m_seen;     // looked at: holders or not
    std::unordered_set<xcb_window_t> m_holders;  // whose properties are heard
};

}  // namespace pomi::platform::x11
