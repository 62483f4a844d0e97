/*
 * Keeps a live copy of the stacking order of the root's children and reports when something may
 * have come over the overlay, when the compositor's selection changed hands, or when the
 * connection broke. start() subscribes to the events first and then reads the order once; from
 * there m_order is kept up only by the events that take() applies, so each of them has to pass
 * through it in turn. descriptor() gives the socket to wait on, and readNews() drains what has
 * arrived into one OverlayNews.
 */
#include "platform/x11/X11OverlayWatch.h"

#include <xcb/xfixes.h>

#include <cstdlib>
#include <vector>

#include "platform/x11/XcbReply.h"

namespace pomi::platform::x11 {

std::unique_ptr<X11OverlayWatch> X11OverlayWatch::start(xcb_window_t root, xcb_window_t overlay,
                                                        const EwmhAtoms& atoms,
                                                        xcb_atom_t compositorSelection) {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    // xcb_connect() hands back an object even when it fails, so the error is asked for separately
    // and the object still has to be released with xcb_disconnect().
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);
        return nullptr;
    }
    const xcb_query_extension_reply_t* xfixes = xcb_get_extension_data(connection, &xcb_xfixes_id);
    // An XFixes client has to announce its version before it uses the extension; version 1 already
    // has the selection events. Without the extension no request is sent, and the null reply takes
    // the same way out as a failed one.
    const XcbReply<xcb_xfixes_query_version_reply_t> version(
        xfixes != nullptr && xfixes->present != 0
            ? xcb_xfixes_query_version_reply(connection, xcb_xfixes_query_version(connection, 1, 0),
                                             nullptr)
            : nullptr);
    if (!version) {
        xcb_disconnect(connection);
        return nullptr;
    }
    xcb_xfixes_select_selection_input(connection, root, compositorSelection,
                                      XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
    // Each client has its own event masks: the toolkit's own stay as they are.
    const std::uint32_t substructure = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &substructure);
    const std::uint32_t properties = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection, overlay, XCB_CW_EVENT_MASK, &properties);
    // The order as it is once the notifications are on their way: nothing falls between.
    const XcbReply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr));
    if (!tree) {
        xcb_disconnect(connection);
        return nullptr;
    }
    // The server lists the children from the bottom of the stack to the top. The array lies inside
    // the reply, so it is copied before the reply is freed.
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    StackingOrder order(
        std::vector<xcb_window_t>(children, children + xcb_query_tree_children_length(tree.get())));
    // From here the watch owns the connection; until now each failing path had to close it. An
    // extension's event numbers are assigned by the server at run time, so the type to look for is
    // the base plus the event's offset.
    return std::unique_ptr<X11OverlayWatch>(new X11OverlayWatch(
        connection, root, overlay, atoms,
        static_cast<std::uint8_t>(xfixes->first_event + XCB_XFIXES_SELECTION_NOTIFY),
        std::move(order)));
}

X11OverlayWatch::X11OverlayWatch(xcb_connection_t* connection, xcb_window_t root,
                                 xcb_window_t overlay, const EwmhAtoms& atoms,
                                 std::uint8_t selectionNotify, StackingOrder order)
    : m_connection(connection),
      m_root(root),
      m_overlay(overlay),
      m_wmState(atoms.wmState),
      m_wmDesktop(atoms.wmDesktop),
      m_selectionNotify(selectionNotify),
      m_order(std::move(order)) {}

X11OverlayWatch::~X11OverlayWatch() {
    xcb_disconnect(m_connection);
}

// The descriptor belongs to the connection and ends with it: the caller may wait on it but must
// not close it.
int X11OverlayWatch::descriptor() const {
    return xcb_get_file_descriptor(m_connection);
}

// Polls without blocking until nothing is left and frees each event. The connection is checked
// after the loop, so events that came in before a loss are still applied to the order.
OverlayNews X11OverlayWatch::readNews() {
    OverlayNews news;
    while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
        take(*event, news);
        std::free(event);
    }
    news.connectionLost = xcb_connection_has_error(m_connection) != 0;
    return news;
}

void X11OverlayWatch::take(const xcb_generic_event_t& event, OverlayNews& news) {
    // The top bit marks events sent by another client with SendEvent. Without it such an event has
    // its plain type: 150 becomes 22, a ConfigureNotify.
    const std::uint8_t type = event.response_type & ~0x80;
    // This number is known only at run time, so it cannot be a case label of the switch below.
    if (type == m_selectionNotify) {
        news.compositorChanged = true;
        return;
    }
    switch (type) {
        case XCB_CREATE_NOTIFY: {
            // A new window enters the order but is no news yet: it covers nothing until it is
            // mapped, and the map event reports that.
            const auto& created = reinterpret_cast<const xcb_create_notify_event_t&>(event);
            if (created.parent == m_root)
                m_order.added(created.window);
            break;
        }
        case XCB_DESTROY_NOTIFY:
            m_order.removed(reinterpret_cast<const xcb_destroy_notify_event_t&>(event).window);
            break;
        case XCB_REPARENT_NOTIFY: {
            // A window manager that puts a client into a frame takes it from the root's children,
            // and one that lets it go gives it back. The order holds only direct children of the
            // root, so it follows both ways.
            const auto& reparented = reinterpret_cast<const xcb_reparent_notify_event_t&>(event);
            if (reparented.parent == m_root)
                m_order.added(reparented.window);
            else
                m_order.removed(reparented.window);
            break;
        }
        case XCB_CONFIGURE_NOTIFY: {
            const auto& configured = reinterpret_cast<const xcb_configure_notify_event_t&>(event);
            if (configured.event != m_root)
                break;  // the overlay's own, heard for its properties
            // The order is updated on a line of its own because the || below skips restacked()
            // once there is news. An event left out of m_order would make later comparisons rest
            // on an old stack.
            const bool changed = m_order.placedAbove(configured.window, configured.above_sibling);
            news.restacked = news.restacked || restacked(changed, configured.window);
            break;
        }
        case XCB_CIRCULATE_NOTIFY: {
            const auto& circulated = reinterpret_cast<const xcb_circulate_notify_event_t&>(event);
            const bool changed = circulated.place == XCB_PLACE_ON_TOP
                                     ? m_order.placedOnTop(circulated.window)
                                     : m_order.placedAtBottom(circulated.window);
            news.restacked = news.restacked || restacked(changed, circulated.window);
            break;
        }
        case XCB_MAP_NOTIFY: {
            // Menus and tooltips (override-redirect) may show above the overlay; the overlay
            // shown again must be put back on top of what came while it was hidden.
            const auto& mapped = reinterpret_cast<const xcb_map_notify_event_t&>(event);
            if (mapped.event == m_root &&
                (mapped.override_redirect == 0 || mapped.window == m_overlay))
                news.restacked = true;
            break;
        }
        case XCB_PROPERTY_NOTIFY: {
            const auto& property = reinterpret_cast<const xcb_property_notify_event_t&>(event);
            // A rewrite counts as news whatever the new value is; the property itself is not read
            // here.
            if (property.window == m_overlay &&
                (property.atom == m_wmState || property.atom == m_wmDesktop))
                news.restacked = true;
            break;
        }
        default:
            break;  // errors of requests nobody waits for, and what else the server sends
    }
}

// Expects m_order to hold the change already. Listed from the bottom, a stack of 5, overlay that
// becomes overlay, 5 is news; 5, 6, overlay that becomes 6, 5, overlay is not.
bool X11OverlayWatch::restacked(bool orderChanged, xcb_window_t window) const {
    if (!orderChanged)
        return false;
    // The overlay raised to the top covers nothing new: that is the end of putting it back.
    if (window == m_overlay)
        return !m_order.isOnTop(m_overlay);
    // Windows restacked beneath the overlay do not concern it.
    return m_order.isAbove(window, m_overlay);
}

}  // namespace pomi::platform::x11
