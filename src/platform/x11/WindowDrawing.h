#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/Desktop.h"
#include "platform/x11/ServerPictures.h"

namespace pomi::platform::x11 {

// Draws pixels and pictures kept on the server onto a window. Safe from any thread.
class WindowDrawing {
public:
    explicit WindowDrawing(xcb_connection_t* connection) : m_connection(connection) {}
    ~WindowDrawing();

    WindowDrawing(const WindowDrawing&) = delete;
    WindowDrawing& operator=(const WindowDrawing&) = delete;

    // As Desktop::drawOnWindow; false when nothing was drawn.
    bool draw(xcb_window_t window, Rect area, const std::uint32_t* pixels, int stride);
    // As Desktop::stampOnWindow.
    bool stamp(xcb_window_t window, Rect area, const std::vector<WindowStamp>& stamps);

private:
    // What drawing on a window needs: a graphics context made for it, and its depth.
    struct WindowPen {
        xcb_window_t window = XCB_NONE;
        xcb_gcontext_t context = XCB_NONE;
        std::uint8_t depth = 0;
    };
    // Makes m_pen the window's; false when the window is gone. Called with m_penMutex held.
    bool usePen(xcb_window_t window);

    xcb_connection_t* m_connection;
    std::mutex m_penMutex;
    WindowPen m_pen;  // for the window last drawn on
    ServerPictures m_serverPictures{m_connection};
    std::vector<xcb_pixmap_t> m_stampPixmaps;  // of the stamps being drawn
    std::vector<std::uint8_t> m_scratch;       // rows being packed closer
};

}  // namespace pomi::platform::x11
