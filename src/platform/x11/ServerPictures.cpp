/*
 * Finds or makes one server-side pixmap for each stamp of a draw. A stamp whose key is known
 * reuses its pixmap; otherwise room is made, a pixmap is created, and its pixels go through shared
 * memory or, failing that, the socket. Creation is not waited for: its cookie stays with the entry
 * until the picture is drawn again or dropped. The draw counter, advanced once per call, orders
 * eviction and shields pictures of the current draw.
 */
#include "platform/x11/ServerPictures.h"

#include <algorithm>
#include <cstdlib>

#include "platform/x11/PutPixels.h"

namespace pomi::platform::x11 {

bool ServerPictures::pixmapsOf(const std::vector<WindowStamp>& stamps,
                               xcb_drawable_t screenDrawable, std::uint8_t depth,
                               xcb_gcontext_t context, std::vector<xcb_pixmap_t>& pixmaps) {
    // X copies an area only between drawables of equal depth, so pixmaps of the former depth are
    // useless.
    if (depth != m_depth) {
        forgetAll();
        m_depth = depth;
    }
    if (!m_stagingAsked) {
        m_stagingAsked = true;
        m_staging = ShmStaging::attach(m_connection);
    }
    if (m_staging && m_staging->failed()) {
        // What went through it may be wrong: everything is sent again by the socket.
        m_staging.reset();
        forgetAll();
    }
    ++m_draws;
    pixmaps.clear();
    for (const WindowStamp& stamp : stamps) {
        const xcb_pixmap_t pixmap = m_refused ? XCB_NONE : pixmapOf(stamp, screenDrawable, context);
        // On false, `pixmaps` may already hold ids that forgetAll has freed, so the caller must
        // use none of them.
        if (pixmap == XCB_NONE)
            return false;
        pixmaps.push_back(pixmap);
    }
    return true;
}

xcb_pixmap_t ServerPictures::pixmapOf(const WindowStamp& stamp, xcb_drawable_t screenDrawable,
                                      xcb_gcontext_t context) {
    // The key alone decides a match; neither size nor pixels are compared, so changed pixels need
    // a new key.
    const auto kept = std::find_if(m_kept.begin(), m_kept.end(),
                                   [&](const Kept& one) { return one.key == stamp.key; });
    if (kept != m_kept.end()) {
        if (kept->unchecked) {
            // Checked when next drawn, by when the server has long answered: asking at
            // once would wait for it at every new picture.
            kept->unchecked = false;
            if (xcb_generic_error_t* error = xcb_request_check(m_connection, kept->made)) {
                std::free(error);
                m_keptBytes -= kept->bytes;
                // Erased before forgetAll, which would otherwise free a pixmap that was never
                // created and subtract its bytes twice.
                m_kept.erase(kept);
                forgetAll();
                m_refused = true;
                return XCB_NONE;
            }
        }
        kept->lastDrawn = m_draws;
        return kept->pixmap;
    }
    const std::size_t bytes = std::size_t{stamp.rect.width} * stamp.rect.height * 4;
    makeRoomFor(bytes);
    const xcb_pixmap_t pixmap = xcb_generate_id(m_connection);
    const xcb_void_cookie_t made = xcb_create_pixmap_checked(
        m_connection, m_depth, pixmap, screenDrawable, static_cast<std::uint16_t>(stamp.rect.width),
        static_cast<std::uint16_t>(stamp.rect.height));
    const auto width = static_cast<std::uint16_t>(stamp.rect.width);
    const auto height = static_cast<std::uint16_t>(stamp.rect.height);
    if (!m_staging || !m_staging->put(pixmap, context, m_depth, width, height, stamp.unpack)) {
        m_pixels.resize(bytes / 4);  // every pixel is written
        stamp.unpack(m_pixels.data(), stamp.rect.width);
        putPixels(m_connection, pixmap, context, m_depth, {0, 0, width, height}, m_pixels.data(),
                  width * 4, m_scratch);
    }
    m_kept.push_back({stamp.key, pixmap, bytes, m_draws, made, true});
    m_keptBytes += bytes;
    return pixmap;
}

// Those of this draw stay: they are about to be copied.
void ServerPictures::makeRoomFor(std::size_t bytes) {
    // Two 1024x1024 pictures of 4 MiB fill the 8 MiB exactly; a third evicts one. A single draw
    // needing more exceeds the limit.
    while (m_keptBytes + bytes > kKeptBytes) {
        const auto oldest = std::min_element(
            m_kept.begin(), m_kept.end(),
            [](const Kept& a, const Kept& b) { return a.lastDrawn < b.lastDrawn; });
        if (oldest == m_kept.end() || oldest->lastDrawn == m_draws)
            return;
        forget(*oldest);
        m_kept.erase(oldest);
    }
}

void ServerPictures::forgetAll() {
    for (const Kept& kept : m_kept)
        forget(kept);
    m_kept.clear();
}

void ServerPictures::forget(const Kept& kept) {
    // Without this, the reply or error of a checked request nobody collects would stay queued in
    // the connection.
    if (kept.unchecked)
        xcb_discard_reply(m_connection, kept.made.sequence);
    xcb_free_pixmap(m_connection, kept.pixmap);
    m_keptBytes -= kept.bytes;
}

}  // namespace pomi::platform::x11
