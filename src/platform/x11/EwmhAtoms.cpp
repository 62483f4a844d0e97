/*
 * Looks up X atoms by name in one batch: internAtoms() sends the requests, then collects the
 * replies and writes each number through the pointer paired with its name. internEwmhAtoms()
 * points those pairs at a local struct and returns it only if the whole batch was answered.
 */
#include "platform/x11/EwmhAtoms.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace pomi::platform::x11 {

std::optional<EwmhAtoms> internEwmhAtoms(xcb_connection_t* connection) {
    EwmhAtoms atoms;
    const std::array<WantedAtom, 10> wanted{{
        {"_NET_CLIENT_LIST", &atoms.clientList},
        {"_NET_WM_STRUT_PARTIAL", &atoms.strutPartial},
        {"_NET_WM_STRUT", &atoms.strut},
        {"_NET_WM_STATE", &atoms.wmState},
        {"_NET_WM_STATE_ABOVE", &atoms.wmStateAbove},
        {"_NET_WM_STATE_SKIP_TASKBAR", &atoms.wmStateSkipTaskbar},
        {"_NET_WM_STATE_SKIP_PAGER", &atoms.wmStateSkipPager},
        {"_NET_WM_STATE_STICKY", &atoms.wmStateSticky},
        {"_NET_WM_DESKTOP", &atoms.wmDesktop},
        {"_NET_MOVERESIZE_WINDOW", &atoms.moveResizeWindow},
    }};

    if (!internAtoms(connection, wanted)) {
        return std::nullopt;
    }
    return atoms;
}

bool internAtoms(xcb_connection_t* connection, std::span<const WantedAtom> wanted) {
    // Send every request before waiting for the first answer: one round trip in all.
    std::vector<xcb_intern_atom_cookie_t> cookies;
    cookies.reserve(wanted.size());
    for (const auto& [name, atom] : wanted) {
        // The 0 is only_if_exists: the server creates a name it does not know yet instead of
        // answering XCB_ATOM_NONE.
        cookies.push_back(
            xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name));
    }
    bool complete = true;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookies[i], nullptr);
        if (reply == nullptr) {
            complete = false;
            // Go on to the remaining cookies, so that their replies are still stored and freed;
            // this target keeps its old value.
            continue;
        }
        *wanted[i].second = reply->atom;
        std::free(reply);
    }
    return complete;
}

}  // namespace pomi::platform::x11
