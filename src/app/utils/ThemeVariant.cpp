/*
 * Asks the window system for a dark or light window frame, through a window property on X11 and a
 * title bar call on Windows. Other platforms are left alone.
 */
#include "app/utils/ThemeVariant.h"

#include <QGuiApplication>
#include <cstdint>
#include <string_view>

#ifdef __linux__
#include <xcb/xcb.h>

#include <cstdlib>
#elif defined(_WIN32)
#include "platform/win32/DarkTitleBar.h"
#endif

namespace pomi::app {

namespace {

#ifdef __linux__
// Blocks for one round trip to the server. The 0 has a missing atom created, so XCB_ATOM_NONE
// comes back only when the request fails.
xcb_atom_t internAtom(xcb_connection_t* connection, std::string_view name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()),
        nullptr);
    xcb_atom_t atom = XCB_ATOM_NONE;
    if (reply != nullptr) {
        atom = reply->atom;
    }
    // The caller owns the reply xcb allocated; freeing null is harmless.
    std::free(reply);
    return atom;
}
#endif

}  // namespace

void applyThemeVariant(QWidget& window, WindowTheme theme) {
    // Nothing is removed here, so a variant set by an earlier call stays on the window.
    if (theme == WindowTheme::System) {
        return;
    }
#ifdef __linux__
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr) {
        return;  // not on X11
    }
    const xcb_atom_t property = internAtom(connection, "_GTK_THEME_VARIANT");
    const xcb_atom_t type = internAtom(connection, "UTF8_STRING");
    if (property == XCB_ATOM_NONE || type == XCB_ATOM_NONE) {
        return;
    }
    const std::string_view variant = theme == WindowTheme::Dark ? "dark" : "light";
    // Format 8 counts the length in bytes: 4 for "dark", without a terminating null.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(window.winId()), property, type, 8,
                        static_cast<std::uint32_t>(variant.size()), variant.data());
    // xcb only queues the change; flushing sends it now.
    xcb_flush(connection);
#elif defined(_WIN32)
    platform::win32::useDarkTitleBar(static_cast<platform::NativeWindow>(window.winId()),
                                     theme == WindowTheme::Dark);
#else
    (void)window;
#endif
}

}  // namespace pomi::app
