/*
 * Tries a blocking geometry query to the X server first and drops to the scaled toolkit size when
 * there is no X11 connection, no native window or no reply.
 */
#include "app/utils/NativeWindowSize.h"

#include <QGuiApplication>
#include <algorithm>
#include <cmath>

#ifdef __linux__
#include <xcb/xcb.h>

#include <cstdlib>
#endif

namespace pomi::app {

namespace {

QSize scaledToolkitSize(const QWidget& window) {
    const double scale = window.devicePixelRatioF();
    const auto physical = [scale](int logical) {
        // Rounds to the nearest pixel: at scale 1.25, 101 logical pixels make 126.25 and so 126.
        return static_cast<int>(std::lround(std::max(0, logical) * scale));
    };
    return {physical(window.width()), physical(window.height())};
}

}  // namespace

QSize nativeWindowSize(const QWidget& window) {
#ifdef __linux__
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    // Reads the id without creating a native window; 0 means there is none yet.
    const WId id = window.internalWinId();
    if (connection != nullptr && id != 0) {
        xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(
            connection, xcb_get_geometry(connection, static_cast<xcb_drawable_t>(id)), nullptr);
        if (geometry != nullptr) {
            const QSize size(geometry->width, geometry->height);
            // xcb allocates the reply with malloc and leaves freeing it to the caller.
            std::free(geometry);
            return size;
        }
    }
#endif
    return scaledToolkitSize(window);
}

}  // namespace pomi::app
