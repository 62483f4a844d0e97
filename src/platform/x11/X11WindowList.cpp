/*
 * Lists the windows a user can see on the current desktop, with their outer frames, and tells when
 * that list may have changed. start() opens a private connection, subscribes to the root and then
 * to each client. readNews() drains the events, subscribes to new clients when the stacking list
 * changed, and returns whether a fresh windows() is worth its cost. windows() keeps no cache: it
 * reads the list, the desktop and each client's properties anew. m_watched holds the clients whose
 * property changes are heard.
 */
#include "platform/x11/X11WindowList.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include <unistd.h>

#include "platform/x11/EwmhAtoms.h"
#include "platform/x11/PropertyWords.h"
#include "platform/x11/XcbReply.h"

namespace pomi::platform::x11 {

namespace {

// The _NET_WM_DESKTOP value of a window that is on all desktops; it passes the desktop check
// whatever the current one is.
constexpr std::uint32_t kAllDesktops = 0xFFFFFFFF;

// Each name is paired with the field that receives its atom. The pointers aim at the local
// `atoms`, so they are good only during this call; the filled struct is returned by value.
std::optional<X11WindowList::Atoms> internWindowListAtoms(xcb_connection_t* connection) {
    X11WindowList::Atoms atoms;
    const std::array<WantedAtom, 11> wanted{{
        {"_NET_CLIENT_LIST_STACKING", &atoms.stacking},
        {"_NET_CURRENT_DESKTOP", &atoms.currentDesktop},
        {"_NET_WM_DESKTOP", &atoms.wmDesktop},
        {"_NET_WM_STATE", &atoms.wmState},
        {"_NET_WM_STATE_FULLSCREEN", &atoms.fullScreen},
        {"_NET_WM_STATE_HIDDEN", &atoms.hidden},
        {"_NET_FRAME_EXTENTS", &atoms.frameExtents},
        {"_NET_WM_WINDOW_TYPE", &atoms.windowType},
        {"_NET_WM_WINDOW_TYPE_DOCK", &atoms.dock},
        {"_NET_WM_WINDOW_TYPE_DESKTOP", &atoms.desktop},
        {"_NET_WM_PID", &atoms.pid},
    }};
    if (!internAtoms(connection, wanted))
        return std::nullopt;
    return atoms;
}

// Unsigned and 32 bits wide, to compare directly with the words of a CARDINAL property.
std::uint32_t ownPid() {
    return static_cast<std::uint32_t>(getpid());
}

bool holds(const std::vector<std::uint32_t>& words, xcb_atom_t atom) {
    return std::find(words.begin(), words.end(), atom) != words.end();
}

// What is asked of one client, all sent before the first answer is read.
struct ClientQuestions {
    xcb_window_t window;
    xcb_get_window_attributes_cookie_t attributes;
    xcb_get_geometry_cookie_t geometry;
    xcb_translate_coordinates_cookie_t position;
    xcb_get_property_cookie_t state;
    xcb_get_property_cookie_t type;
    xcb_get_property_cookie_t desktop;
    xcb_get_property_cookie_t extents;
    xcb_get_property_cookie_t pid;
};

}  // namespace

std::unique_ptr<X11WindowList> X11WindowList::start(
    std::function<std::optional<Point>()> rootOrigin) {
    // xcb_connect() fills in the screen the display name asks for: a name ending in .1 gives 1,
    // and the loop below takes one step to reach it.
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);
        return nullptr;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    const std::optional<Atoms> atoms = internWindowListAtoms(connection);
    // The iterator runs out when the number is beyond the screens the server has; data must not be
    // read then.
    if (screens.rem == 0 || !atoms) {
        xcb_disconnect(connection);
        return nullptr;
    }
    const xcb_window_t root = screens.data->root;
    // Shown, hidden, moved, restacked: the frames are the root's children.
    const std::uint32_t rootEvents =
        XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Subscribed before the client list is read, so that a change between the two still brings an
    // event.
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &rootEvents);
    auto list = std::unique_ptr<X11WindowList>(
        new X11WindowList(connection, root, *atoms, std::move(rootOrigin)));
    // Clients that exist already send no event of their own to announce themselves, so they are
    // subscribed to here.
    list->watchClients(readWords(connection, root, atoms->stacking, XCB_ATOM_WINDOW));
    // The subscriptions are only buffered so far. A caller that waits on the descriptor would hear
    // nothing from requests that were never sent.
    xcb_flush(connection);
    return list;
}

X11WindowList::X11WindowList(xcb_connection_t* connection, xcb_window_t root, Atoms atoms,
                             std::function<std::optional<Point>()> rootOrigin)
    : m_connection(connection), m_root(root), m_atoms(atoms), m_rootOrigin(std::move(rootOrigin)) {}

X11WindowList::~X11WindowList() {
    xcb_disconnect(m_connection);
}

int X11WindowList::descriptor() const {
    return xcb_get_file_descriptor(m_connection);
}

// Brings m_watched in line with the list. With 1 and 2 watched and a list of 2 and 3, only 3 is
// subscribed to, 1 is forgotten, and 2 and 3 remain.
void X11WindowList::watchClients(const std::vector<xcb_window_t>& clients) {
    const std::uint32_t clientEvents = XCB_EVENT_MASK_PROPERTY_CHANGE;
    for (const xcb_window_t client : clients) {
        if (m_watched.insert(client).second)
            xcb_change_window_attributes(m_connection, client, XCB_CW_EVENT_MASK, &clientEvents);
    }
    // A window that is gone can no longer be heard; its id may be given to another.
    std::erase_if(m_watched, [&clients](xcb_window_t window) {
        // Were the old id kept, insert() would fail for a new window that got the same id, and its
        // properties would stay unheard.
        return std::find(clients.begin(), clients.end(), window) == clients.end();
    });
}

// True means that windows() may now answer differently, not that it does: the events are judged by
// kind and the windows are not compared.
bool X11WindowList::readNews() {
    bool changed = false;
    bool clientsChanged = false;
    while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
        const std::uint8_t type = event->response_type & ~0x80;
        if (type == XCB_PROPERTY_NOTIFY) {
            const auto* property = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            const xcb_atom_t atom = property->atom;
            if (property->window == m_root) {
                // A new stacking list calls for new subscriptions as well as a new reading; a
                // desktop switch needs only the reading.
                clientsChanged = clientsChanged || atom == m_atoms.stacking;
                changed = changed || atom == m_atoms.stacking || atom == m_atoms.currentDesktop;
            } else {
                // Property events come only from the root and from clients subscribed to in
                // watchClients(), so this is a client.
                changed = changed || atom == m_atoms.wmState || atom == m_atoms.wmDesktop ||
                          atom == m_atoms.frameExtents;
            }
        } else if (type == XCB_CONFIGURE_NOTIFY || type == XCB_MAP_NOTIFY ||
                   type == XCB_UNMAP_NOTIFY || type == XCB_DESTROY_NOTIFY ||
                   type == XCB_REPARENT_NOTIFY) {
            // A window's creation is not among these types: it shows nothing until it is mapped.
            changed = true;
        }
        std::free(event);
    }
    // Done once after the drain, however many times the list was rewritten. The call of readNews()
    // below repeats this until a drain brings no further change of the list; it stands left of the
    // || so that it runs even when a change is already known.
    if (clientsChanged) {
        watchClients(readWords(m_connection, m_root, m_atoms.stacking, XCB_ATOM_WINDOW));
        xcb_flush(m_connection);
        // Events that came with the answer wait in xcb's queue, not on the descriptor.
        changed = readNews() || changed;
    }
    return changed;
}

// nullopt means the list could not be read, while an empty vector means that no window qualifies.
std::optional<std::vector<DesktopWindow>> X11WindowList::windows() {
    if (xcb_connection_has_error(m_connection) != 0)
        return std::nullopt;
    // Asked for at each call, so the rectangles follow an origin that has moved since the last
    // one.
    const std::optional<Point> origin = m_rootOrigin();
    if (!origin)
        return std::nullopt;
    const std::vector<std::uint32_t> stacking =
        readWords(m_connection, m_root, m_atoms.stacking, XCB_ATOM_WINDOW);
    const std::vector<std::uint32_t> current =
        readWords(m_connection, m_root, m_atoms.currentDesktop, XCB_ATOM_CARDINAL);

    // Sending everything first keeps the wait short: 20 clients with eight requests each take
    // about one round trip instead of 160.
    std::vector<ClientQuestions> questions;
    questions.reserve(stacking.size());
    for (const xcb_window_t window : stacking) {
        const auto property = [&](xcb_atom_t name, xcb_atom_t type) {
            // The property is left in place (0 for delete), and the length counts 32-bit units: at
            // most 64 words are returned.
            return xcb_get_property(m_connection, 0, window, name, type, 0, 64);
        };
        // Geometry gives a position relative to the parent, which is often a frame. Translating
        // the window's own (0, 0) to the root gives its place on the screen.
        questions.push_back(ClientQuestions{
            window, xcb_get_window_attributes(m_connection, window),
            xcb_get_geometry(m_connection, window),
            xcb_translate_coordinates(m_connection, window, m_root, 0, 0),
            property(m_atoms.wmState, XCB_ATOM_ATOM), property(m_atoms.windowType, XCB_ATOM_ATOM),
            property(m_atoms.wmDesktop, XCB_ATOM_CARDINAL),
            property(m_atoms.frameExtents, XCB_ATOM_CARDINAL),
            property(m_atoms.pid, XCB_ATOM_CARDINAL)});
    }

    std::vector<DesktopWindow> windows;
    for (const ClientQuestions& asked : questions) {
        // All the answers of a client are collected before the first `continue`, so none is left
        // behind in xcb for a client that is skipped.
        const XcbReply<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(m_connection, asked.attributes, nullptr));
        const XcbReply<xcb_get_geometry_reply_t> geometry(
            xcb_get_geometry_reply(m_connection, asked.geometry, nullptr));
        const XcbReply<xcb_translate_coordinates_reply_t> position(
            xcb_translate_coordinates_reply(m_connection, asked.position, nullptr));
        const std::vector<std::uint32_t> state = wordsOf(m_connection, asked.state, XCB_ATOM_ATOM);
        const std::vector<std::uint32_t> type = wordsOf(m_connection, asked.type, XCB_ATOM_ATOM);
        const std::vector<std::uint32_t> desktop =
            wordsOf(m_connection, asked.desktop, XCB_ATOM_CARDINAL);
        const std::vector<std::uint32_t> extents =
            wordsOf(m_connection, asked.extents, XCB_ATOM_CARDINAL);
        const std::vector<std::uint32_t> pid = wordsOf(m_connection, asked.pid, XCB_ATOM_CARDINAL);
        // A window closed meanwhile answers nothing: it is simply not there.
        if (!attributes || !geometry || !position ||
            attributes->map_state != XCB_MAP_STATE_VIEWABLE)
            continue;
        // A client without _NET_WM_PID cannot be told to be this process's own, so it stays in the
        // list.
        if (holds(state, m_atoms.hidden) || holds(type, m_atoms.dock) ||
            holds(type, m_atoms.desktop) || (!pid.empty() && pid.front() == ownPid()))
            continue;
        // Skipped only when both desktops are known and differ. With desktop 1 current, a client
        // on 0 is dropped; one on 1, one on all desktops and one that names none are kept.
        if (!desktop.empty() && !current.empty() && desktop.front() != kAllDesktops &&
            desktop.front() != current.front())
            continue;
        // left, right, top, bottom
        const std::uint32_t left = extents.size() == 4 ? extents[0] : 0;
        // Anything but exactly four words counts as no frame, and the client's own rectangle is
        // used.
        const std::uint32_t right = extents.size() == 4 ? extents[1] : 0;
        const std::uint32_t top = extents.size() == 4 ? extents[2] : 0;
        const std::uint32_t bottom = extents.size() == 4 ? extents[3] : 0;
        // Grows the client by its frame and moves it to Desktop coordinates. A client of 800x600
        // at (110, 130) with extents 5, 5, 25, 5 and an origin of (10, 0) gives (95, 105) and
        // 810x630. The extents are made signed before the subtraction, so a window past the left
        // or top edge gets a negative position.
        windows.push_back(DesktopWindow{
            Rect{static_cast<std::int32_t>(position->dst_x - static_cast<std::int32_t>(left) -
                                           origin->x),
                 static_cast<std::int32_t>(position->dst_y - static_cast<std::int32_t>(top) -
                                           origin->y),
                 geometry->width + left + right, geometry->height + top + bottom},
            holds(state, m_atoms.fullScreen)});
    }
    // In the order of the stacking list, the bottommost window first.
    return windows;
}

}  // namespace pomi::platform::x11
