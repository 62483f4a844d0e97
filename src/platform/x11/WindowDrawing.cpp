/*
 * Draws on a window through one cached graphics context, either from pixels in memory or from
 * pixmaps held by the server. Both paths hold the pen mutex throughout, since the pen, the scratch
 * rows and the pixmap list are shared, and both have usePen fit the pen to the window before they
 * draw. Each ends with a flush, without which the requests could stay in xcb's buffer.
 */
#include "platform/x11/WindowDrawing.h"

#include "platform/RectIntersection.h"
#include "platform/x11/PutPixels.h"
#include "platform/x11/XcbReply.h"

namespace pomi::platform::x11 {

WindowDrawing::~WindowDrawing() {
    if (m_pen.context != XCB_NONE)
        xcb_free_gc(m_connection, m_pen.context);
}

bool WindowDrawing::usePen(xcb_window_t window) {
    if (m_pen.window == window)
        return true;
    const XcbReply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr));
    if (!geometry)
        return false;  // the window is gone
    // The old context goes only once the new window has answered: when it is gone, the pen still
    // matches the window drawn on before.
    if (m_pen.context != XCB_NONE)
        xcb_free_gc(m_connection, m_pen.context);
    m_pen = {window, xcb_generate_id(m_connection), geometry->depth};
    // Copies from pixmaps are whole: no exposure events to read after each.
    const std::uint32_t noExposures = 0;
    xcb_create_gc(m_connection, m_pen.context, window, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    return true;
}

bool WindowDrawing::draw(xcb_window_t window, Rect area, const std::uint32_t* pixels, int stride) {
    // The stride is in bytes and the width in pixels of four bytes: an area 100 wide needs a
    // stride of at least 400, and a negative one is refused too.
    if (area.width == 0 || area.height == 0 || stride < static_cast<int>(area.width) * 4)
        return false;
    const std::lock_guard lock(m_penMutex);
    if (!usePen(window))
        return false;
    putPixels(m_connection, window, m_pen.context, m_pen.depth, area, pixels, stride, m_scratch);
    xcb_flush(m_connection);
    return true;
}

bool WindowDrawing::stamp(xcb_window_t window, Rect area, const std::vector<WindowStamp>& stamps) {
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
            // The source is counted from the stamp's own corner: a stamp at x 10, cut by an area
            // that starts at x 25, is copied from column 15 of its pixmap to x 25 of the window.
            xcb_copy_area(m_connection, m_stampPixmaps[i], window, m_pen.context,
                          static_cast<std::int16_t>(part->x - rect.x),
                          static_cast<std::int16_t>(part->y - rect.y),
                          static_cast<std::int16_t>(part->x), static_cast<std::int16_t>(part->y),
                          static_cast<std::uint16_t>(part->width),
                          static_cast<std::uint16_t>(part->height));
        }
    }
    xcb_flush(m_connection);
    return true;
}

}  // namespace pomi::platform::x11
