/*
 * Calls a listener when the room that panels leave on the screen may have changed. start()
 * subscribes to the root and then looks for windows that reserve space; readNews() turns events
 * into at most one call of the listener and searches again when new windows may have come. m_seen
 * holds the windows already examined, so each search asks only about the others, and a window has
 * to be removed from it to be examined again. The work area itself is not computed here.
 */
#include "platform/x11/X11WorkAreaWatch.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/x11/EwmhAtoms.h"
#include "platform/x11/PropertyWords.h"
#include "platform/x11/XcbReply.h"

namespace pomi::platform::x11 {

namespace {

// A window destroyed in the meantime gives no reply and counts as having no children. The ids lie
// inside the reply, so they are copied out before it is freed.
std::vector<xcb_window_t> childrenOf(xcb_connection_t* connection, xcb_window_t parent) {
    const XcbReply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, parent), nullptr));
    if (!tree) {
        return {};
    }
    const xcb_window_t* first = xcb_query_tree_children(tree.get());
    return {first, first + xcb_query_tree_children_length(tree.get())};
}

}  // namespace

std::unique_ptr<X11WorkAreaWatch> X11WorkAreaWatch::start(Listener changed) {
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);
        return nullptr;
    }
    // Walks to the screen the display name asks for; if the server has fewer screens, rem reaches
    // 0 and there is no root to watch.
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i) {
        xcb_screen_next(&screens);
    }
    if (screens.rem == 0) {
        xcb_disconnect(connection);
        return nullptr;
    }
    const xcb_window_t root = screens.data->root;

    Atoms atoms;
    const std::array<WantedAtom, 6> wanted{{
        {"_NET_CLIENT_LIST", &atoms.clientList},
        {"_NET_WORKAREA", &atoms.workArea},
        {"_NET_WM_STRUT", &atoms.strut},
        {"_NET_WM_STRUT_PARTIAL", &atoms.strutPartial},
        {"_NET_WM_WINDOW_TYPE", &atoms.windowType},
        {"_NET_WM_WINDOW_TYPE_DOCK", &atoms.dock},
    }};
    if (!internAtoms(connection, wanted)) {
        xcb_disconnect(connection);
        return nullptr;
    }

    // Each client has its own event masks: the toolkit's own stay as they are.
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
    // Subscribed before the first search: a window that appears while the search runs still sends
    // its event.
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    std::unique_ptr<X11WorkAreaWatch> watch(
        new X11WorkAreaWatch(connection, root, atoms, std::move(changed)));
    watch->watchStrutHolders();
    // The last subscriptions may still be buffered, and the caller is about to wait for events
    // that depend on them.
    xcb_flush(connection);
    return watch;
}

X11WorkAreaWatch::X11WorkAreaWatch(xcb_connection_t* connection, xcb_window_t root, Atoms atoms,
                                   Listener changed)
    : m_connection(connection), m_root(root), m_atoms(atoms), m_changed(std::move(changed)) {}

X11WorkAreaWatch::~X11WorkAreaWatch() {
    xcb_disconnect(m_connection);
}

int X11WorkAreaWatch::descriptor() const {
    return xcb_get_file_descriptor(m_connection);
}

// The result tells whether the connection still works, not whether anything changed: changes go to
// the listener, which runs inside this call.
bool X11WorkAreaWatch::readNews() {
    bool mayHaveChanged = false;
    bool lookAgain = false;
    while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
        switch (event->response_type & ~0x80) {
            // Forgetting the window lets the search below examine it again, as it may have been
            // given its struts since it was last looked at.
            case XCB_MAP_NOTIFY:
                // A window shown: perhaps a panel, whose struts are heard from now on.
                m_seen.erase(reinterpret_cast<xcb_map_notify_event_t*>(event)->window);
                lookAgain = true;
                mayHaveChanged = true;
                break;
            case XCB_REPARENT_NOTIFY:
                lookAgain = true;
                mayHaveChanged = true;
                break;
            case XCB_UNMAP_NOTIFY:
                // A hidden window may give its room back, but it brings no new window to look for.
                mayHaveChanged = true;
                break;
            case XCB_DESTROY_NOTIFY: {
                const auto& destroyed = *reinterpret_cast<xcb_destroy_notify_event_t*>(event);
                // The server may give the id to another window later, which must then be examined
                // as a new one.
                m_seen.erase(destroyed.window);
                m_holders.erase(destroyed.window);
                mayHaveChanged = true;
                break;
            }
            case XCB_PROPERTY_NOTIFY: {
                const auto& property = *reinterpret_cast<xcb_property_notify_event_t*>(event);
                // Only the root and the strut holders are subscribed to, so a property event from
                // another window comes from a holder.
                if (property.window == m_root) {
                    if (property.atom == m_atoms.clientList) {
                        lookAgain = true;
                        mayHaveChanged = true;
                    } else if (property.atom == m_atoms.workArea) {
                        // The work area was rewritten, which says nothing about new windows: no
                        // search is needed.
                        mayHaveChanged = true;
                    }
                } else if (property.atom == m_atoms.strut ||
                           property.atom == m_atoms.strutPartial) {
                    mayHaveChanged = true;
                }
                break;
            }
            default:
                break;
        }
        std::free(event);
    }
    // One search serves the whole batch of events, as it costs round trips to the server. It comes
    // before the listener, so that new holders are already subscribed to when the listener reads
    // the work area, and later changes are heard.
    if (lookAgain) {
        watchStrutHolders();
        xcb_flush(m_connection);
    }
    // However many events came, the listener runs once; an empty one is skipped.
    if (mayHaveChanged && m_changed) {
        m_changed();
    }
    return xcb_connection_has_error(m_connection) == 0;
}

// The windows the work area is made from, as it is read: the window manager's clients,
// the root's children and the windows inside them (a frame holds its client; i3 lists no
// docks among its clients).
void X11WorkAreaWatch::watchStrutHolders() {
    std::vector<xcb_window_t> windows =
        readWords(m_connection, m_root, m_atoms.clientList, XCB_ATOM_WINDOW);
    const std::vector<xcb_window_t> children = childrenOf(m_connection, m_root);
    windows.insert(windows.end(), children.begin(), children.end());
    for (const xcb_window_t child : children) {
        // A child seen before is not opened again, which saves a round trip for each one. This
        // test has to run before the loop below, which adds the children to m_seen.
        if (m_seen.contains(child)) {
            continue;
        }
        const std::vector<xcb_window_t> inside = childrenOf(m_connection, child);
        windows.insert(windows.end(), inside.begin(), inside.end());
    }
    for (const xcb_window_t window : windows) {
        // The same window can turn up twice. A client 7 in a frame 9 gives the list 7, 9, 7, and
        // the second 7 is passed over here.
        if (!m_seen.insert(window).second) {
            continue;
        }
        // Windows that reserve nothing are not subscribed to, so their property changes do not
        // wake this connection.
        if (isStrutHolder(window)) {
            const std::uint32_t properties = XCB_EVENT_MASK_PROPERTY_CHANGE;
            xcb_change_window_attributes(m_connection, window, XCB_CW_EVENT_MASK, &properties);
            m_holders.insert(window);
        }
    }
}

// True for a window that has either strut property or is a dock. A dock counts even without
// struts, since it may set them later and that change has to be heard.
bool X11WorkAreaWatch::isStrutHolder(xcb_window_t window) const {
    const xcb_get_property_cookie_t type =
        xcb_get_property(m_connection, 0, window, m_atoms.windowType, XCB_ATOM_ATOM, 0, 32);
    // With a length of 0 no data is sent: the reply's type alone tells whether the property
    // exists. The three requests go out together and share one wait.
    const xcb_get_property_cookie_t partial =
        xcb_get_property(m_connection, 0, window, m_atoms.strutPartial, XCB_ATOM_CARDINAL, 0, 0);
    const xcb_get_property_cookie_t full =
        xcb_get_property(m_connection, 0, window, m_atoms.strut, XCB_ATOM_CARDINAL, 0, 0);
    const std::vector<std::uint32_t> types = wordsOf(m_connection, type, XCB_ATOM_ATOM);
    const XcbReply<xcb_get_property_reply_t> partialReply(
        xcb_get_property_reply(m_connection, partial, nullptr));
    const XcbReply<xcb_get_property_reply_t> fullReply(
        xcb_get_property_reply(m_connection, full, nullptr));
    // The server answers with type None for a property that is not set. A missing reply, as from a
    // window that is gone, counts as no strut; a strut of zeros still counts as one, as the values
    // are not read.
    const bool reserves = (partialReply && partialReply->type != XCB_ATOM_NONE) ||
                          (fullReply && fullReply->type != XCB_ATOM_NONE);
    return reserves || std::find(types.begin(), types.end(), m_atoms.dock) != types.end();
}

}  // namespace pomi::platform::x11
