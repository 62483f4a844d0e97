#pragma once

#include <xcb/xcb.h>

#include <optional>
#include <span>
#include <utility>

namespace pomi::platform::x11 {

// The atoms of the window-manager hints in use, interned once per connection.
struct EwmhAtoms {
    xcb_atom_t clientList = XCB_ATOM_NONE;
    xcb_atom_t strutPartial = XCB_ATOM_NONE;
    xcb_atom_t strut = XCB_ATOM_NONE;
    xcb_atom_t wmState = XCB_ATOM_NONE;
    xcb_atom_t wmStateAbove = XCB_ATOM_NONE;
    xcb_atom_t wmStateSkipTaskbar = XCB_ATOM_NONE;
    xcb_atom_t wmStateSkipPager = XCB_ATOM_NONE;
    xcb_atom_t wmStateSticky = XCB_ATOM_NONE;
    xcb_atom_t wmDesktop = XCB_ATOM_NONE;
    xcb_atom_t moveResizeWindow = XCB_ATOM_NONE;
};

// nullopt when the server did not answer every request.
std::optional<EwmhAtoms> internEwmhAtoms(xcb_connection_t* connection);

// An atom's name and where its number goes.
using WantedAtom = std::pair<const char*, xcb_atom_t*>;

// Interns every atom of `wanted` in one round trip; false when the server did not answer
// every request (the atoms it did answer are set).
bool internAtoms(xcb_connection_t* connection, std::span<const WantedAtom> wanted);

}  // namespace pomi::platform::x11
