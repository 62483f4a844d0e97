#pragma once

#include <xcb/xcb.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "platform/Desktop.h"

namespace pomi::platform::x11 {

// The window manager's clients on the current desktop but Pomi's own (_NET_WM_PID), from
// _NET_CLIENT_LIST_STACKING, with their frames (geometry and _NET_FRAME_EXTENTS) and whether they
// are full screen, read on a connection of its own. It hears the root's children being shown,
// hidden, moved and restacked, and the clients' states, desktops and frames being rewritten, as it
// happens.
class X11WindowList final : public DesktopWindowsWatch {
public:
    // `rootOrigin` gives the root point that is (0, 0) of the Desktop's coordinates.
    // nullptr where the server takes no second connection.
    static std::unique_ptr<X11WindowList> start(std::function<std::optional<Point>()> rootOrigin);
    ~X11WindowList() override;
    X11WindowList(const X11WindowList&) = delete;
    X11WindowList& operator=(const X11WindowList&) = delete;

    int descriptor() const override;
    bool readNews() override;
    std::optional<std::vector<DesktopWindow>> windows() override;

    struct Atoms {
        xcb_atom_t stacking = XCB_ATOM_NONE;
        xcb_atom_t currentDesktop = XCB_ATOM_NONE;
        xcb_atom_t wmDesktop = XCB_ATOM_NONE;
        xcb_atom_t wmState = XCB_ATOM_NONE;
        xcb_atom_t fullScreen = XCB_ATOM_NONE;
        xcb_atom_t hidden = XCB_ATOM_NONE;
        xcb_atom_t frameExtents = XCB_ATOM_NONE;
        xcb_atom_t windowType = XCB_ATOM_NONE;
        xcb_atom_t dock = XCB_ATOM_NONE;
        xcb_atom_t desktop = XCB_ATOM_NONE;
        xcb_atom_t pid = XCB_ATOM_NONE;
    };

private:
    X11WindowList(xcb_connection_t* connection, xcb_window_t root, Atoms atoms,
                  std::function<std::optional<Point>()> rootOrigin);
    // Hears the properties of each client of the list not heard yet.
    void watchClients(const std::vector<xcb_window_t>& clients);

    xcb_connection_t* m_connection;
    xcb_window_t m_root;
    Atoms m_atoms;
    std::function<std::optional<Point>()> m_rootOrigin;
    std::set<xcb_window_t> m_watched;
};

}  // namespace pomi::platform::x11
