/*
 * Creates Qt windows for the tests and reads their state back through xwininfo and xprop. Those
 * tools connect to the server on their own, so they report what the server holds rather than what
 * Qt believes, and requests still queued in Qt must be flushed before they can see them.
 */
#include "QtTestWindow.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <regex>
#include <thread>

#include "HeadlessDesktop.h"

namespace pomi::platform::testing {

namespace {

// For the label "Width:" the text "Width: 320" gives 320. The label is used as a regex, so special
// characters in it are not literal. A missing label gives -1, which rootGeometryOf turns into
// 4294967295 for a width or height.
std::int64_t numberAfter(const std::string& text, const std::string& label) {
    const std::regex pattern(label + R"(\s*(-?\d+))");
    std::smatch match;
    return std::regex_search(text, match, pattern) ? std::stoll(match[1]) : -1;
}

std::string windowId(NativeWindow window) {
    return std::to_string(window);
}

}  // namespace

std::unique_ptr<QWindow> createTestWindow(Qt::WindowFlags flags) {
    auto window = std::make_unique<QWindow>();
    window->setFlags(flags);
    window->setGeometry(100, 100, 320, 240);
    window->create();
    // Without this, the window's id could reach an X tool before the server knows the window.
    flushQt();
    return window;
}

void flushQt() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11->connection();
    // A round trip: afterwards the server has handled everything Qt sent before.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

Rect rootGeometryOf(NativeWindow window) {
    const std::string info = commandOutput("xwininfo -id " + windowId(window));
    return Rect{static_cast<std::int32_t>(numberAfter(info, "Absolute upper-left X:")),
                static_cast<std::int32_t>(numberAfter(info, "Absolute upper-left Y:")),
                static_cast<std::uint32_t>(numberAfter(info, "Width:")),
                static_cast<std::uint32_t>(numberAfter(info, "Height:"))};
}

std::string wmStateOf(NativeWindow window) {
    return commandOutput("xprop -id " + windowId(window) +
                         " _NET_WM_STATE _NET_WM_DESKTOP WM_HINTS");
}

bool isViewable(NativeWindow window) {
    return commandOutput("xwininfo -id " + windowId(window)).find("IsViewable") !=
           std::string::npos;
}

}  // namespace pomi::platform::testing
