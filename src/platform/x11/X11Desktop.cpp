#include "platform/x11/X11Desktop.h"

#include <xcb/randr.h>
#include <xcb/shape.h>
#include <xcb/xcbext.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "platform/RectIntersection.h"
#include "platform/x11/PutPixels.h"
#include "platform/x11/WorkArea.h"
#include "platform/x11/XcbReply.h"
#include "platform/x11/XftDpi.h"

namespace pomi::platform::x11 {

namespace {

// Longest property value read, in 32-bit units; far beyond any real client list.
constexpr std::uint32_t maxPropertyWords = 1U << 16;

// _NET_WM_DESKTOP value meaning "on every desktop".
constexpr std::uint32_t allDesktops = 0xFFFFFFFF;

// Source indication of client messages sent by an ordinary application.
constexpr std::uint32_t sourceApplication = 1;

constexpr std::uint32_t netWmStateAdd = 1;

// _NET_MOVERESIZE_WINDOW flags: x, y, width and height present, static gravity (the
// position is the window's own, whatever frame the window manager adds).
constexpr std::uint32_t moveResizeStaticGravity = 10;
constexpr std::uint32_t moveResizeAllFields = 0xF << 8;
constexpr std::uint32_t moveResizeSourceShift = 12;

// WM_HINTS: flags word, then the input field; bit 0 of the flags says "input is set".
constexpr std::size_t wmHintsWords = 9;
constexpr std::uint32_t wmHintsInputFlag = 1;

}  // namespace

Result<std::unique_ptr<X11Desktop>> X11Desktop::connect() {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || display[0] == '\0') {
        return Result<std::unique_ptr<X11Desktop>>::failure(
            "Cannot connect to the X display: DISPLAY is not set");
    }
    const std::string displayName = display;
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);
        return Result<std::unique_ptr<X11Desktop>>::failure("Cannot connect to the X display '" +
                                                            displayName + "'");
    }

    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i) {
        xcb_screen_next(&screens);
    }
    if (screens.rem == 0) {
        xcb_disconnect(connection);
        return Result<std::unique_ptr<X11Desktop>>::failure(
            "The X display '" + displayName + "' has no screen " + std::to_string(screenNumber));
    }
    const xcb_window_t root = screens.data->root;

    // Monitors need RandR 1.5, and the server wants to hear which version we speak.
    const XcbReply<xcb_randr_query_version_reply_t> version(xcb_randr_query_version_reply(
        connection, xcb_randr_query_version(connection, 1, 5), nullptr));
    if (!version || version->major_version < 1 ||
        (version->major_version == 1 && version->minor_version < 5)) {
        xcb_disconnect(connection);
        return Result<std::unique_ptr<X11Desktop>>::failure("The X display '" + displayName +
                                                            "' does not offer RandR 1.5 monitors");
    }

    const std::optional<EwmhAtoms> atoms = internEwmhAtoms(connection);
    if (!atoms) {
        xcb_disconnect(connection);
        return Result<std::unique_ptr<X11Desktop>>::failure(
            "Cannot intern the window-manager atoms on '" + displayName + "'");
    }

    const std::string selectionName = "_NET_WM_CM_S" + std::to_string(screenNumber);
    const XcbReply<xcb_intern_atom_reply_t> selection(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(selectionName.size()),
                        selectionName.c_str()),
        nullptr));
    if (!selection) {
        xcb_disconnect(connection);
        return Result<std::unique_ptr<X11Desktop>>::failure(
            "Cannot intern the window-manager atoms on '" + displayName + "'");
    }
    return std::unique_ptr<X11Desktop>(new X11Desktop(connection, root, *atoms, selection->atom));
}

X11Desktop::X11Desktop(xcb_connection_t* connection, xcb_window_t root, EwmhAtoms atoms,
                       xcb_atom_t compositorSelection)
    : m_connection(connection),
      m_root(root),
      m_atoms(atoms),
      m_compositorSelection(compositorSelection),
      m_pointerWatch(PointerWatch::start(root)) {}

X11Desktop::~X11Desktop() {
    if (m_pen.context != XCB_NONE)
        xcb_free_gc(m_connection, m_pen.context);
    xcb_disconnect(m_connection);
}

std::optional<std::vector<XMonitor>> X11Desktop::readMonitors() const {
    const XcbReply<xcb_randr_get_monitors_reply_t> reply(xcb_randr_get_monitors_reply(
        m_connection, xcb_randr_get_monitors(m_connection, m_root, 1), nullptr));
    return monitorsOf(reply.get());
}

std::optional<std::vector<XMonitor>> X11Desktop::monitorsOf(
    const xcb_randr_get_monitors_reply_t* reply) {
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

std::vector<std::uint32_t> X11Desktop::wordsOf(xcb_get_property_cookie_t cookie,
                                               xcb_atom_t type) const {
    const XcbReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(m_connection, cookie, nullptr));
    if (!reply || reply->format != 32 || reply->type != type) {
        return {};
    }
    const auto* words = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return std::vector<std::uint32_t>(words,
                                      words + xcb_get_property_value_length(reply.get()) / 4);
}

std::vector<std::uint32_t> X11Desktop::readWords(xcb_window_t window, xcb_atom_t property,
                                                 xcb_atom_t type) const {
    return wordsOf(xcb_get_property(m_connection, 0, window, property, type, 0, maxPropertyWords),
                   type);
}

std::vector<Strut> X11Desktop::readStruts(std::uint32_t rootWidth, std::uint32_t rootHeight) const {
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
        cookies.push_back(
            {xcb_get_property(m_connection, 0, client, m_atoms.strutPartial, XCB_ATOM_CARDINAL, 0,
                              12),
             xcb_get_property(m_connection, 0, client, m_atoms.strut, XCB_ATOM_CARDINAL, 0, 4)});
    }

    std::vector<Strut> struts;
    for (const Cookies& cookie : cookies) {
        const std::vector<std::uint32_t> partial = wordsOf(cookie.partial, XCB_ATOM_CARDINAL);
        const std::vector<std::uint32_t> full = wordsOf(cookie.full, XCB_ATOM_CARDINAL);
        // The partial form wins where a window sets both.
        std::optional<Strut> strut = strutFromPartial(partial);
        if (!strut) {
            strut = strutFromFull(full, rootWidth, rootHeight);
        }
        if (strut) {
            struts.push_back(*strut);
        }
    }
    return struts;
}

std::vector<xcb_window_t> X11Desktop::childrenOf(std::span<const xcb_window_t> parents) const {
    std::vector<xcb_query_tree_cookie_t> cookies;
    cookies.reserve(parents.size());
    for (const xcb_window_t parent : parents) {
        cookies.push_back(xcb_query_tree(m_connection, parent));
    }
    std::vector<xcb_window_t> children;
    for (const xcb_query_tree_cookie_t cookie : cookies) {
        const XcbReply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(m_connection, cookie, nullptr));
        if (tree) {
            const xcb_window_t* first = xcb_query_tree_children(tree.get());
            children.insert(children.end(), first,
                            first + xcb_query_tree_children_length(tree.get()));
        }
    }
    return children;
}

std::vector<xcb_window_t> X11Desktop::shownWindows() const {
    std::vector<xcb_window_t> windows = readWords(m_root, m_atoms.clientList, XCB_ATOM_WINDOW);
    // Some window managers (i3) list no docks among their clients: the windows shown on
    // the root, and those inside them (a frame holds its client), count as well.
    const xcb_window_t root[] = {m_root};
    std::vector<xcb_window_t> tree = childrenOf(root);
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
        if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE &&
            std::find(windows.begin(), windows.end(), tree[i]) == windows.end()) {
            windows.push_back(tree[i]);
        }
    }
    return windows;
}

std::string X11Desktop::readResources() const {
    const XcbReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(m_connection,
                               xcb_get_property(m_connection, 0, m_root, XCB_ATOM_RESOURCE_MANAGER,
                                                XCB_ATOM_STRING, 0, maxPropertyWords),
                               nullptr));
    if (!reply || reply->format != 8) {
        return {};
    }
    const auto* text = static_cast<const char*>(xcb_get_property_value(reply.get()));
    return std::string(text, static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
}

std::optional<std::vector<DisplayMonitor>> X11Desktop::monitors() {
    const auto monitors = readMonitors();
    if (!monitors) {
        return std::nullopt;
    }
    const double scale = scaleFromResources(readResources());
    const Point origin = layoutOrigin(*monitors);
    std::vector<DisplayMonitor> list;
    list.reserve(monitors->size());
    for (const XMonitor& monitor : *monitors) {
        list.push_back(DisplayMonitor{toDesktop(monitor.rect, origin), scale});
    }
    return list;
}

std::optional<Point> X11Desktop::primaryMonitorOrigin() {
    const auto monitors = readMonitors();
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

std::optional<RawDpi> X11Desktop::rawDpiNear(Point point) {
    const auto monitors = readMonitors();
    if (!monitors) {
        return std::nullopt;
    }
    const auto nearest = nearestMonitor(*monitors, toRoot(point, layoutOrigin(*monitors)));
    if (!nearest) {
        return std::nullopt;
    }
    return rawDpiOf((*monitors)[*nearest]);
}

std::optional<Rect> X11Desktop::workAreaNear(Point point) {
    const auto geometryCookie = xcb_get_geometry(m_connection, m_root);
    const auto monitors = readMonitors();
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
    const std::vector<Strut> struts = readStruts(geometry->width, geometry->height);
    return toDesktop(
        workAreaOf((*monitors)[*nearest].rect, struts, geometry->width, geometry->height), origin);
}

std::optional<Point> X11Desktop::cursorPosition() {
    if (!m_pointerWatch) {
        return askCursorPosition();
    }
    return m_pointerWatch->position(m_cursorAsker);
}

int X11Desktop::eventDescriptor() {
    return m_pointerWatch ? m_pointerWatch->descriptor() : -1;
}

std::chrono::milliseconds X11Desktop::cursorUnchangedFor() {
    return m_pointerWatch ? m_pointerWatch->unchangedFor() : std::chrono::milliseconds{};
}

DesktopNews X11Desktop::readEvents() {
    DesktopNews news;
    news.cursorMoved = m_pointerWatch && m_pointerWatch->readEvents();
    news.connectionLost = xcb_connection_has_error(m_connection) != 0 ||
                          (m_pointerWatch && m_pointerWatch->connectionLost());
    return news;
}

X11Desktop::CursorQuestion X11Desktop::askCursor() const {
    return {xcb_query_pointer(m_connection, m_root),
            xcb_randr_get_monitors(m_connection, m_root, 1)};
}

std::optional<Point> X11Desktop::cursorAnswer(CursorQuestion question) const {
    const XcbReply<xcb_query_pointer_reply_t> pointer(
        xcb_query_pointer_reply(m_connection, question.pointer, nullptr));
    const XcbReply<xcb_randr_get_monitors_reply_t> monitors(
        xcb_randr_get_monitors_reply(m_connection, question.monitors, nullptr));
    dropReadEvents();
    return cursorOf(pointer.get(), monitors.get());
}

std::optional<Point> X11Desktop::cursorOf(const xcb_query_pointer_reply_t* pointer,
                                          const xcb_randr_get_monitors_reply_t* monitors) {
    const auto layout = monitorsOf(monitors);
    if (!layout || pointer == nullptr) {
        return std::nullopt;
    }
    return toDesktop(Point{pointer->root_x, pointer->root_y}, layoutOrigin(*layout));
}

void X11Desktop::CursorAsker::askAhead() {
    m_ahead = m_desktop.askCursor();
    // A few frames: a pet that walks draws every other frame at the least.
    constexpr auto kDrawingGoesOnFor = std::chrono::milliseconds(100);
    const std::chrono::steady_clock::time_point drawnAt{
        std::chrono::steady_clock::duration{m_desktop.m_drawnAt.load()}};
    if (std::chrono::steady_clock::now() - drawnAt > kDrawingGoesOnFor) {
        xcb_flush(m_desktop.m_connection);
    }
}

bool X11Desktop::CursorAsker::answered(std::optional<Point>& answer) {
    xcb_connection_t* connection = m_desktop.m_connection;
    // The server answers in order: once the monitors' answer is in, the pointer's is too.
    void* monitors = nullptr;
    xcb_generic_error_t* error = nullptr;
    if (xcb_poll_for_reply(connection, m_ahead.monitors.sequence, &monitors, &error) == 0) {
        xcb_flush(connection);
        return false;
    }
    std::free(error);
    const XcbReply<xcb_randr_get_monitors_reply_t> monitorsReply(
        static_cast<xcb_randr_get_monitors_reply_t*>(monitors));
    const XcbReply<xcb_query_pointer_reply_t> pointer(
        xcb_query_pointer_reply(connection, m_ahead.pointer, nullptr));
    m_desktop.dropReadEvents();
    answer = cursorOf(pointer.get(), monitorsReply.get());
    return true;
}

void X11Desktop::CursorAsker::forget() {
    xcb_discard_reply(m_desktop.m_connection, m_ahead.pointer.sequence);
    xcb_discard_reply(m_desktop.m_connection, m_ahead.monitors.sequence);
}

std::chrono::system_clock::time_point X11Desktop::wallClock() {
    return std::chrono::system_clock::now();
}

void X11Desktop::markOverlayWindow(NativeWindow nativeWindow) {
    const auto window = static_cast<xcb_window_t>(nativeWindow);

    const XcbReply<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
        m_connection, xcb_get_window_attributes(m_connection, window), nullptr));
    if (attributes && attributes->map_state != XCB_MAP_STATE_UNMAPPED &&
        attributes->override_redirect == 0) {
        // A mapped window belongs to the window manager, which takes changes as requests.
        requestOverlayStates(window);
    } else {
        writeOverlayStates(window, askOverlayStates(window));
    }

    // Never take the keyboard focus: input hint set, and false.
    std::vector<std::uint32_t> hints = readWords(window, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS);
    hints.resize(std::max(hints.size(), wmHintsWords), 0);
    hints[0] |= wmHintsInputFlag;
    hints[1] = 0;
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_HINTS,
                        XCB_ATOM_WM_HINTS, 32, static_cast<std::uint32_t>(hints.size()),
                        hints.data());
    xcb_flush(m_connection);
}

X11Desktop::OverlayStatesAsked X11Desktop::askOverlayStates(xcb_window_t window) const {
    return {xcb_get_property(m_connection, 0, window, m_atoms.wmState, XCB_ATOM_ATOM, 0,
                             maxPropertyWords),
            xcb_get_property(m_connection, 0, window, m_atoms.wmDesktop, XCB_ATOM_CARDINAL, 0,
                             maxPropertyWords)};
}

void X11Desktop::writeOverlayStates(xcb_window_t window, OverlayStatesAsked asked) const {
    // Add to whatever states are already asked for; the toolkit adds its own at map time.
    std::vector<std::uint32_t> states = wordsOf(asked.states, XCB_ATOM_ATOM);
    const std::size_t before = states.size();
    for (const xcb_atom_t state : {m_atoms.wmStateAbove, m_atoms.wmStateSkipTaskbar,
                                   m_atoms.wmStateSkipPager, m_atoms.wmStateSticky}) {
        if (std::find(states.begin(), states.end(), state) == states.end()) {
            states.push_back(state);
        }
    }
    if (states.size() != before) {
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, m_atoms.wmState,
                            XCB_ATOM_ATOM, 32, static_cast<std::uint32_t>(states.size()),
                            states.data());
    }
    if (wordsOf(asked.desktop, XCB_ATOM_CARDINAL) != std::vector<std::uint32_t>{allDesktops}) {
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, m_atoms.wmDesktop,
                            XCB_ATOM_CARDINAL, 32, 1, &allDesktops);
    }
}

void X11Desktop::sendToRoot(xcb_window_t window, xcb_atom_t type,
                            std::span<const std::uint32_t, 5> data) const {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = type;
    std::copy(data.begin(), data.end(), event.data.data32);
    // EWMH: requests to the window manager go to the root with these two masks.
    xcb_send_event(m_connection, 0, m_root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
}

void X11Desktop::placeOverlay(NativeWindow nativeWindow, Rect bounds) {
    const auto window = static_cast<xcb_window_t>(nativeWindow);
    const auto monitors = readMonitors();
    const Rect target = toRoot(bounds, layoutOrigin(monitors.value_or(std::vector<XMonitor>{})));

    // Ask the window manager (EWMH) and the server (a configure request, which applies
    // at once to a window nobody manages yet). Neither fullscreen state is set: a panel
    // would take that for a full-screen application and hide.
    const std::array<std::uint32_t, 5> moveResize{moveResizeStaticGravity | moveResizeAllFields |
                                                      (sourceApplication << moveResizeSourceShift),
                                                  static_cast<std::uint32_t>(target.x),
                                                  static_cast<std::uint32_t>(target.y),
                                                  target.width, target.height};
    sendToRoot(window, m_atoms.moveResizeWindow, moveResize);
    const std::array<std::uint32_t, 5> configure{static_cast<std::uint32_t>(target.x),
                                                 static_cast<std::uint32_t>(target.y), target.width,
                                                 target.height, XCB_STACK_MODE_ABOVE};
    xcb_configure_window(m_connection, window,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                             XCB_CONFIG_WINDOW_HEIGHT | XCB_CONFIG_WINDOW_STACK_MODE,
                         configure.data());

    requestOverlayStates(window);
    xcb_flush(m_connection);
}

void X11Desktop::requestOverlayStates(xcb_window_t window) const {
    const std::array<std::uint32_t, 5> aboveAndSkipTaskbar{
        netWmStateAdd, m_atoms.wmStateAbove, m_atoms.wmStateSkipTaskbar, sourceApplication, 0};
    const std::array<std::uint32_t, 5> skipPagerAndSticky{
        netWmStateAdd, m_atoms.wmStateSkipPager, m_atoms.wmStateSticky, sourceApplication, 0};
    sendToRoot(window, m_atoms.wmState, aboveAndSkipTaskbar);
    sendToRoot(window, m_atoms.wmState, skipPagerAndSticky);
    const std::array<std::uint32_t, 5> everyDesktop{allDesktops, sourceApplication, 0, 0, 0};
    sendToRoot(window, m_atoms.wmDesktop, everyDesktop);
}

void X11Desktop::raiseOverlay(NativeWindow nativeWindow) {
    const std::uint32_t stackMode = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(m_connection, static_cast<xcb_window_t>(nativeWindow),
                         XCB_CONFIG_WINDOW_STACK_MODE, &stackMode);
    xcb_flush(m_connection);
}

void X11Desktop::keepOverlayAbove(NativeWindow nativeWindow) {
    const auto window = static_cast<xcb_window_t>(nativeWindow);
    // Asked together: one wait for the server, not three, every time.
    const xcb_query_tree_cookie_t treeAsked = xcb_query_tree(m_connection, m_root);
    const OverlayStatesAsked statesAsked = askOverlayStates(window);
    const XcbReply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(m_connection, treeAsked, nullptr));
    // The root's children come bottom to top: only those above the overlay matter.
    const xcb_window_t* children = tree ? xcb_query_tree_children(tree.get()) : nullptr;
    const xcb_window_t* end =
        tree ? children + xcb_query_tree_children_length(tree.get()) : nullptr;
    const xcb_window_t* overlay = std::find(children, end, window);
    if (overlay == end) {
        xcb_discard_reply(m_connection, statesAsked.states.sequence);
        xcb_discard_reply(m_connection, statesAsked.desktop.sequence);
        return;
    }
    std::vector<xcb_get_window_attributes_cookie_t> cookies;
    for (const xcb_window_t* above = overlay + 1; above != end; ++above) {
        cookies.push_back(xcb_get_window_attributes(m_connection, *above));
    }
    bool covered = false;
    for (const xcb_get_window_attributes_cookie_t cookie : cookies) {
        const XcbReply<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(m_connection, cookie, nullptr));
        // Menus and tooltips (override-redirect) may stay above it; window frames may not.
        covered = covered || (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE &&
                              attributes->override_redirect == 0);
    }
    if (covered) {
        raiseOverlay(nativeWindow);
    }
    // Some window managers (mutter) rewrite the states even of a window they do not
    // manage, after it is shown: put back what they dropped.
    writeOverlayStates(window, statesAsked);
    xcb_flush(m_connection);
}

Status X11Desktop::setInputPassThrough(NativeWindow nativeWindow, bool on) {
    // The window's input shape alone: an empty one lets everything through, none at all
    // gives the window its whole shape back. Nothing the window manager or a compositor
    // watches changes.
    const auto window = static_cast<xcb_window_t>(nativeWindow);
    const xcb_void_cookie_t cookie =
        on ? xcb_shape_rectangles_checked(m_connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT,
                                          XCB_CLIP_ORDERING_UNSORTED, window, 0, 0, 0, nullptr)
           : xcb_shape_mask_checked(m_connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, window, 0,
                                    0, XCB_NONE);
    if (xcb_generic_error_t* error = xcb_request_check(m_connection, cookie)) {
        const int code = error->error_code;
        std::free(error);
        return Status::failure("Cannot change the input shape of window " + std::to_string(window) +
                               ": X error " + std::to_string(code));
    }
    return Status::success();
}

bool X11Desktop::compositing() {
    const XcbReply<xcb_get_selection_owner_reply_t> owner(xcb_get_selection_owner_reply(
        m_connection, xcb_get_selection_owner(m_connection, m_compositorSelection), nullptr));
    return owner && owner->owner != XCB_NONE;
}

bool X11Desktop::usePen(xcb_window_t window) {
    if (m_pen.window == window)
        return true;
    const XcbReply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr));
    if (!geometry)
        return false;  // the window is gone
    if (m_pen.context != XCB_NONE)
        xcb_free_gc(m_connection, m_pen.context);
    m_pen = {window, xcb_generate_id(m_connection), geometry->depth};
    // Copies from pixmaps are whole: no exposure events to read after each.
    const std::uint32_t noExposures = 0;
    xcb_create_gc(m_connection, m_pen.context, window, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    return true;
}

void X11Desktop::drawOnWindow(NativeWindow nativeWindow, Rect area, const std::uint32_t* pixels,
                              int stride) {
    const auto window = static_cast<xcb_window_t>(nativeWindow);
    if (area.width == 0 || area.height == 0 || stride < static_cast<int>(area.width) * 4)
        return;
    const std::lock_guard lock(m_penMutex);
    if (!usePen(window))
        return;
    putPixels(m_connection, window, m_pen.context, m_pen.depth, area, pixels, stride, m_scratch);
    finishDrawing();
}

bool X11Desktop::stampOnWindow(NativeWindow nativeWindow, Rect area,
                               const std::vector<WindowStamp>& stamps) {
    const auto window = static_cast<xcb_window_t>(nativeWindow);
    const std::lock_guard lock(m_penMutex);
    if (!usePen(window))
        return false;
    // The pixmaps first: without them the window is left as it was.
    if (!m_serverPictures.pixmapsOf(stamps, window, m_pen.depth, m_pen.context, m_stampPixmaps))
        return false;
    const xcb_rectangle_t cleared{
        static_cast<std::int16_t>(area.x), static_cast<std::int16_t>(area.y),
        static_cast<std::uint16_t>(area.width), static_cast<std::uint16_t>(area.height)};
    // The pen's foreground is pixel 0: transparent where the window has alpha.
    xcb_poly_fill_rectangle(m_connection, window, m_pen.context, 1, &cleared);
    for (std::size_t i = 0; i < stamps.size(); ++i) {
        const Rect& rect = stamps[i].rect;
        if (const auto part = intersection(rect, area)) {
            xcb_copy_area(m_connection, m_stampPixmaps[i], window, m_pen.context,
                          static_cast<std::int16_t>(part->x - rect.x),
                          static_cast<std::int16_t>(part->y - rect.y),
                          static_cast<std::int16_t>(part->x), static_cast<std::int16_t>(part->y),
                          static_cast<std::uint16_t>(part->width),
                          static_cast<std::uint16_t>(part->height));
        }
    }
    finishDrawing();
    return true;
}

void X11Desktop::finishDrawing() {
    xcb_flush(m_connection);
    m_drawnAt = std::chrono::steady_clock::now().time_since_epoch().count();
}

void X11Desktop::dropReadEvents() const {
    // Nobody waits on this connection's descriptor: the errors of a window that has just gone
    // come in with the answers read from it, and would pile up.
    while (xcb_generic_event_t* event = xcb_poll_for_queued_event(m_connection))
        std::free(event);
}

}  // namespace pomi::platform::x11
