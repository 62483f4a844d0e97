/*
 * Reads the monitors, the space windows reserve and the resource text from the X server, and
 * answers in desktop coordinates. Public queries start from read(), derive the layout origin from
 * that same list and use it to convert points and rectangles, so one answer never mixes two
 * layouts. A work area also needs the struts, gathered from the windows shownWindows() finds.
 * Where many windows are asked, all requests go out before the first reply is awaited, which costs
 * about one round trip instead of one per window.
 */
#include "platform/x11/X11Monitors.h"

#include <algorithm>

#include "platform/x11/PropertyWords.h"
#include "platform/x11/WorkArea.h"
#include "platform/x11/XcbReply.h"
#include "platform/x11/XftDpi.h"

namespace pomi::platform::x11 {

std::optional<std::vector<XMonitor>> X11Monitors::read() const {
    // The last argument asks for active monitors only.
    const XcbReply<xcb_randr_get_monitors_reply_t> reply(xcb_randr_get_monitors_reply(
        m_connection, xcb_randr_get_monitors(m_connection, m_root, 1), nullptr));
    return monitorsOf(reply.get());
}

std::optional<std::vector<XMonitor>> X11Monitors::monitorsOf(
    const xcb_randr_get_monitors_reply_t* reply) {
    // No reply is a failure and gives nullopt, whereas a reply that lists no monitors gives an
    // empty vector; callers treat the two differently.
    if (reply == nullptr) {
        return std::nullopt;
    }
    std::vector<XMonitor> monitors;
    for (auto it = xcb_randr_get_monitors_monitors_iterator(reply); it.rem > 0;
         xcb_randr_monitor_info_next(&it)) {
        const xcb_randr_monitor_info_t& info = *it.data;
        monitors.push_back(XMonitor{Rect{info.x, info.y, info.width, info.height},
                                    info.primary != 0, info.width_in_millimeters,
                                    info.height_in_millimeters});
    }
    return monitors;
}

std::vector<Strut> X11Monitors::readStruts(std::uint32_t rootWidth,
                                           std::uint32_t rootHeight) const {
    // Every managed window may reserve space, not only docks: the window manager honours
    // them all when it computes its own work area, so do the same.
    const std::vector<xcb_window_t> clients = shownWindows();

    struct Cookies {
        xcb_get_property_cookie_t partial;
        xcb_get_property_cookie_t full;
    };
    std::vector<Cookies> cookies;
    cookies.reserve(clients.size());
    for (const xcb_window_t client : clients) {
        // Lengths count 32-bit words: 12 for the partial form and 4 for the older one, just what
        // the two parsers need. Both are asked for at once, since waiting to see whether the first
        // is set would cost another round trip.
        cookies.push_back(
            {xcb_get_property(m_connection, 0, client, m_atoms.strutPartial, XCB_ATOM_CARDINAL, 0,
                              12),
             xcb_get_property(m_connection, 0, client, m_atoms.strut, XCB_ATOM_CARDINAL, 0, 4)});
    }

    std::vector<Strut> struts;
    for (const Cookies& cookie : cookies) {
        const std::vector<std::uint32_t> partial =
            wordsOf(m_connection, cookie.partial, XCB_ATOM_CARDINAL);
        const std::vector<std::uint32_t> full =
            wordsOf(m_connection, cookie.full, XCB_ATOM_CARDINAL);
        // The partial form wins where a window sets both.
        std::optional<Strut> strut = strutFromPartial(partial);
        if (!strut) {
            // The older form has no ranges along the edges, so the root's size is needed to span
            // them whole. A window with neither property adds nothing.
            strut = strutFromFull(full, rootWidth, rootHeight);
        }
        if (strut) {
            struts.push_back(*strut);
        }
    }
    return struts;
}

std::vector<xcb_window_t> X11Monitors::childrenOf(std::span<const xcb_window_t> parents) const {
    std::vector<xcb_query_tree_cookie_t> cookies;
    cookies.reserve(parents.size());
    for (const xcb_window_t parent : parents) {
        cookies.push_back(xcb_query_tree(m_connection, parent));
    }
    std::vector<xcb_window_t> children;
    for (const xcb_query_tree_cookie_t cookie : cookies) {
        const XcbReply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(m_connection, cookie, nullptr));
        // A window may be destroyed between being listed and being asked about; its reply is then
        // missing and it is skipped, without failing the rest.
        if (tree) {
            const xcb_window_t* first = xcb_query_tree_children(tree.get());
            children.insert(children.end(), first,
                            first + xcb_query_tree_children_length(tree.get()));
        }
    }
    return children;
}

// Joins the window manager's client list with the viewable windows found in the top two levels
// below the root. The listed clients are taken whatever their map state, so a minimised one still
// counts; those found in the tree count only when viewable.
std::vector<xcb_window_t> X11Monitors::shownWindows() const {
    std::vector<xcb_window_t> windows =
        readWords(m_connection, m_root, m_atoms.clientList, XCB_ATOM_WINDOW);
    // Some window managers (i3) list no docks among their clients: the windows shown on
    // the root, and those inside them (a frame holds its client), count as well.
    const xcb_window_t root[] = {m_root};
    std::vector<xcb_window_t> tree = childrenOf(root);
    // Taken before the two levels are joined, so the search stops at the root's grandchildren: a
    // client inside a frame is found, a window inside that client is not.
    const std::vector<xcb_window_t> framed = childrenOf(tree);
    tree.insert(tree.end(), framed.begin(), framed.end());

    std::vector<xcb_get_window_attributes_cookie_t> cookies;
    cookies.reserve(tree.size());
    for (const xcb_window_t window : tree) {
        cookies.push_back(xcb_get_window_attributes(m_connection, window));
    }
    for (std::size_t i = 0; i < tree.size(); ++i) {
        const XcbReply<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(m_connection, cookies[i], nullptr));
        // Viewable means that the window and all its ancestors are mapped, so the child of a
        // hidden frame is left out. The search keeps a client that is also in the tree from being
        // listed twice.
        if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE &&
            std::find(windows.begin(), windows.end(), tree[i]) == windows.end()) {
            windows.push_back(tree[i]);
        }
    }
    return windows;
}

std::string X11Monitors::readResources() const {
    const XcbReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(m_connection,
                               xcb_get_property(m_connection, 0, m_root, XCB_ATOM_RESOURCE_MANAGER,
                                                XCB_ATOM_STRING, 0, maxPropertyWords),
                               nullptr));
    // Format 8 means plain bytes. A property that is absent has format 0 and ends here as well,
    // giving an empty text.
    if (!reply || reply->format != 8) {
        return {};
    }
    const auto* text = static_cast<const char*>(xcb_get_property_value(reply.get()));
    // The value carries no terminating zero, so its length has to be passed along.
    return std::string(text, static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
}

std::optional<std::vector<DisplayMonitor>> X11Monitors::monitors() const {
    const auto monitors = read();
    if (!monitors) {
        return std::nullopt;
    }
    // The resources belong to the root window as a whole, so every monitor gets the same scale.
    const double scale = scaleFromResources(readResources());
    const Point origin = layoutOrigin(*monitors);
    std::vector<DisplayMonitor> list;
    list.reserve(monitors->size());
    for (const XMonitor& monitor : *monitors) {
        list.push_back(DisplayMonitor{toDesktop(monitor.rect, origin), scale});
    }
    return list;
}

std::optional<Point> X11Monitors::primaryMonitorOrigin() const {
    const auto monitors = read();
    if (!monitors) {
        return std::nullopt;
    }
    const auto primary = primaryIndex(*monitors);
    if (!primary) {
        return std::nullopt;
    }
    const Rect& rect = (*monitors)[*primary].rect;
    return toDesktop(Point{rect.x, rect.y}, layoutOrigin(*monitors));
}

std::optional<RawDpi> X11Monitors::rawDpiNear(Point point) const {
    const auto monitors = read();
    if (!monitors) {
        return std::nullopt;
    }
    // The point comes in desktop coordinates while the monitors are in root ones, so it is
    // converted before the distances are compared.
    const auto nearest = nearestMonitor(*monitors, toRoot(point, layoutOrigin(*monitors)));
    if (!nearest) {
        return std::nullopt;
    }
    return rawDpiOf((*monitors)[*nearest]);
}

std::optional<Rect> X11Monitors::workAreaNear(Point point) const {
    // Sent before the monitors are read, so that the server can answer both in one wait. The reply
    // is collected before either result is tested, as xcb would otherwise keep it unclaimed.
    const auto geometryCookie = xcb_get_geometry(m_connection, m_root);
    const auto monitors = read();
    const XcbReply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(m_connection, geometryCookie, nullptr));
    if (!monitors || !geometry) {
        return std::nullopt;
    }
    const Point origin = layoutOrigin(*monitors);
    const auto nearest = nearestMonitor(*monitors, toRoot(point, origin));
    if (!nearest) {
        return std::nullopt;
    }
    // Left until a monitor is found, since the struts take several round trips.
    const std::vector<Strut> struts = readStruts(geometry->width, geometry->height);
    return toDesktop(
        workAreaOf((*monitors)[*nearest].rect, struts, geometry->width, geometry->height), origin);
}

}  // namespace pomi::platform::x11
