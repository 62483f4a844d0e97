/*
 * Opens the connection to the X server, checks that it offers what the desktop needs, then hands
 * calls on to the parts for monitors, pointer, overlay and drawing. connect() finds the root
 * window, the RandR version and the atoms before an object exists, so a failure there yields a
 * message and never a half-built desktop. Overlay and drawing calls turn the native handle into an
 * X window id, and the pointer part is told when something was drawn.
 */
#include "platform/x11/X11Desktop.h"
#include "platform/x11/X11WorkAreaWatch.h"

#include <xcb/randr.h>

#include <cstdlib>
#include <string>

#include "platform/x11/MonitorGeometry.h"
#include "platform/x11/X11WindowList.h"
#include "platform/x11/XcbReply.h"

namespace pomi::platform::x11 {

Result<std::unique_ptr<X11Desktop>> X11Desktop::connect() {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || display[0] == '\0') {
        return Result<std::unique_ptr<X11Desktop>>::failure(
            "Cannot connect to the X display: DISPLAY is not set");
    }
    // Kept for the messages only: xcb_connect(nullptr) reads DISPLAY by itself and takes the
    // screen number from it, so ":0.1" gives screen 1.
    const std::string displayName = display;
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection) != 0) {
        // xcb_connect never returns null: a failed attempt still gives an object to release. Until
        // the desktop owns the connection, each early return below has to disconnect by itself.
        xcb_disconnect(connection);
        return Result<std::unique_ptr<X11Desktop>>::failure("Cannot connect to the X display '" +
                                                            displayName + "'");
    }

    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // Screens can only be reached one after the other. The rem test stops the walk at the end of
    // the list, so a screen number beyond it leaves rem at 0 and is reported below.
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
    // 1.4 is refused, while 1.5 and 2.0 both pass: the minor version counts only when the major
    // one is 1.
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

    // A compositing manager owns a selection named after its screen, so screen 0 gives
    // _NET_WM_CM_S0.
    const std::string selectionName = "_NET_WM_CM_S" + std::to_string(screenNumber);
    // The 0 for only-if-exists makes the server create the atom when nobody has named it yet, so
    // the atom is valid even if no compositor has run so far.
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
      m_monitors(connection, root, atoms),
      m_pointer(connection, root),
      m_overlayWindow(connection, root, atoms, compositorSelection),
      m_drawing(connection) {}

X11Desktop::~X11Desktop() = default;

std::optional<std::vector<DisplayMonitor>> X11Desktop::monitors() {
    return m_monitors.monitors();
}

std::optional<Point> X11Desktop::primaryMonitorOrigin() {
    return m_monitors.primaryMonitorOrigin();
}

std::optional<RawDpi> X11Desktop::rawDpiNear(Point point) {
    return m_monitors.rawDpiNear(point);
}

std::optional<Rect> X11Desktop::workAreaNear(Point point) {
    return m_monitors.workAreaNear(point);
}

std::optional<Point> X11Desktop::cursorPosition() {
    return m_pointer.position();
}

std::chrono::milliseconds X11Desktop::cursorUnchangedFor() {
    return m_pointer.unchangedFor();
}

int X11Desktop::eventDescriptor() {
    return m_pointer.eventDescriptor();
}

DesktopNews X11Desktop::readEvents() {
    DesktopNews news;
    news.cursorMoved = m_pointer.readEvents();
    // Looked at after the pointer's events, so that a loss met while reading them is told in the
    // same news. Either source is enough to report it.
    news.connectionLost =
        xcb_connection_has_error(m_connection.get()) != 0 || m_pointer.connectionLost();
    return news;
}

std::chrono::system_clock::time_point X11Desktop::wallClock() {
    return std::chrono::system_clock::now();
}

void X11Desktop::markOverlayWindow(NativeWindow window) {
    m_overlayWindow.mark(static_cast<xcb_window_t>(window));
}

void X11Desktop::placeOverlay(NativeWindow window, Rect bounds) {
    // When the monitors cannot be read, the origin of an empty layout is used and the overlay is
    // placed all the same, as this call has no result to report a failure with.
    const auto monitors = m_monitors.read();
    m_overlayWindow.place(static_cast<xcb_window_t>(window),
                          toRoot(bounds, layoutOrigin(monitors.value_or(std::vector<XMonitor>{}))));
}

void X11Desktop::raiseOverlay(NativeWindow window) {
    m_overlayWindow.raise(static_cast<xcb_window_t>(window));
}

void X11Desktop::keepOverlayAbove(NativeWindow window) {
    m_overlayWindow.keepAbove(static_cast<xcb_window_t>(window));
}

std::unique_ptr<OverlayWatch> X11Desktop::watchOverlay(NativeWindow window) {
    return m_overlayWindow.watch(static_cast<xcb_window_t>(window));
}

std::unique_ptr<WorkAreaWatch> X11Desktop::watchWorkAreas(WorkAreaWatch::Listener changed) {
    return X11WorkAreaWatch::start(std::move(changed));
}

std::unique_ptr<DesktopWindowsWatch> X11Desktop::watchWindows() {
    // The origin is read afresh on each call of this function, so a changed monitor layout is
    // followed. It reaches m_monitors through this, so it may run only while the desktop lives.
    return X11WindowList::start([this]() -> std::optional<Point> {
        const auto monitors = m_monitors.read();
        if (!monitors)
            return std::nullopt;
        return layoutOrigin(*monitors);
    });
}

Status X11Desktop::setInputPassThrough(NativeWindow window, bool on) {
    return m_overlayWindow.setInputPassThrough(static_cast<xcb_window_t>(window), on);
}

bool X11Desktop::compositing() {
    return m_overlayWindow.compositing();
}

void X11Desktop::drawOnWindow(NativeWindow window, Rect area, const std::uint32_t* pixels,
                              int stride) {
    // The pointer part hears only of drawing that took place; a refused area or a vanished window
    // leaves it untouched.
    if (m_drawing.draw(static_cast<xcb_window_t>(window), area, pixels, stride))
        m_pointer.drawn();
}

bool X11Desktop::stampOnWindow(NativeWindow window, Rect area,
                               const std::vector<WindowStamp>& stamps) {
    if (!m_drawing.stamp(static_cast<xcb_window_t>(window), area, stamps))
        return false;
    m_pointer.drawn();
    return true;
}

}  // namespace pomi::platform::x11
