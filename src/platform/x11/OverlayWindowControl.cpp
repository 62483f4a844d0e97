#include "platform/x11/OverlayWindowControl.h"

#include <xcb/shape.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/x11/PropertyWords.h"
#include "platform/x11/X11OverlayWatch.h"
#include "platform/x11/XcbReply.h"

namespace pomi::platform::x11 {

namespace {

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

void OverlayWindowControl::mark(xcb_window_t window) const {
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
    std::vector<std::uint32_t> hints =
        readWords(m_connection, window, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS);
    hints.resize(std::max(hints.size(), wmHintsWords), 0);
    hints[0] |= wmHintsInputFlag;
    hints[1] = 0;
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_HINTS,
                        XCB_ATOM_WM_HINTS, 32, static_cast<std::uint32_t>(hints.size()),
                        hints.data());
    xcb_flush(m_connection);
}

OverlayWindowControl::OverlayStatesAsked OverlayWindowControl::askOverlayStates(
    xcb_window_t window) const {
    return {xcb_get_property(m_connection, 0, window, m_atoms.wmState, XCB_ATOM_ATOM, 0,
                             maxPropertyWords),
            xcb_get_property(m_connection, 0, window, m_atoms.wmDesktop, XCB_ATOM_CARDINAL, 0,
                             maxPropertyWords)};
}

void OverlayWindowControl::writeOverlayStates(xcb_window_t window, OverlayStatesAsked asked) const {
    // Add to whatever states are already asked for; the toolkit adds its own at map time.
    std::vector<std::uint32_t> states = wordsOf(m_connection, asked.states, XCB_ATOM_ATOM);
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
    if (wordsOf(m_connection, asked.desktop, XCB_ATOM_CARDINAL) !=
        std::vector<std::uint32_t>{allDesktops}) {
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, m_atoms.wmDesktop,
                            XCB_ATOM_CARDINAL, 32, 1, &allDesktops);
    }
}

void OverlayWindowControl::sendToRoot(xcb_window_t window, xcb_atom_t type,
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

void OverlayWindowControl::place(xcb_window_t window, Rect target) const {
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

void OverlayWindowControl::requestOverlayStates(xcb_window_t window) const {
    const std::array<std::uint32_t, 5> aboveAndSkipTaskbar{
        netWmStateAdd, m_atoms.wmStateAbove, m_atoms.wmStateSkipTaskbar, sourceApplication, 0};
    const std::array<std::uint32_t, 5> skipPagerAndSticky{
        netWmStateAdd, m_atoms.wmStateSkipPager, m_atoms.wmStateSticky, sourceApplication, 0};
    sendToRoot(window, m_atoms.wmState, aboveAndSkipTaskbar);
    sendToRoot(window, m_atoms.wmState, skipPagerAndSticky);
    const std::array<std::uint32_t, 5> everyDesktop{allDesktops, sourceApplication, 0, 0, 0};
    sendToRoot(window, m_atoms.wmDesktop, everyDesktop);
}

void OverlayWindowControl::raise(xcb_window_t window) const {
    const std::uint32_t stackMode = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(m_connection, window, XCB_CONFIG_WINDOW_STACK_MODE, &stackMode);
    xcb_flush(m_connection);
}

void OverlayWindowControl::keepAbove(xcb_window_t window) const {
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
        raise(window);
    }
    // Some window managers (mutter) rewrite the states even of a window they do not
    // manage, after it is shown: put back what they dropped.
    writeOverlayStates(window, statesAsked);
    xcb_flush(m_connection);
}

Status OverlayWindowControl::setInputPassThrough(xcb_window_t window, bool on) const {
    // The window's input shape alone: an empty one lets everything through, none at all
    // gives the window its whole shape back. Nothing the window manager or a compositor
    // watches changes.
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

bool OverlayWindowControl::compositing() const {
    const XcbReply<xcb_get_selection_owner_reply_t> owner(xcb_get_selection_owner_reply(
        m_connection, xcb_get_selection_owner(m_connection, m_compositorSelection), nullptr));
    return owner && owner->owner != XCB_NONE;
}

std::unique_ptr<OverlayWatch> OverlayWindowControl::watch(xcb_window_t window) const {
    return X11OverlayWatch::start(m_root, window, m_atoms, m_compositorSelection);
}

}  // namespace pomi::platform::x11
