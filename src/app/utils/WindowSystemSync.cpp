#include "app/utils/WindowSystemSync.h"

#include <QGuiApplication>

#ifdef __linux__
#include <xcb/xcb.h>

#include <cstdlib>
#endif

namespace pomi::app {

void syncWithWindowSystem() {
#ifdef __linux__
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr) {
        return;  // not on X11 (e.g. the offscreen platform of the tests)
    }
    // A round trip: afterwards the server has handled everything sent before it.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
#endif
}

}  // namespace pomi::app
