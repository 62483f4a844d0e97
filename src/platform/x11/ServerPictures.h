#pragma once

#include <xcb/xcb.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Desktop.h"
#include "platform/x11/ShmStaging.h"

namespace pomi::platform::x11 {

// Pictures kept on the X server as pixmaps, so that a picture shown again is only copied
// there: its pixels cross to the server once, not at every frame, through shared memory
// where the server can share it. The least recently drawn go when more than kKeptBytes
// are kept. Once the server refuses to make one (out of memory), none is made again.
class ServerPictures {
public:
    static constexpr std::size_t kKeptBytes = std::size_t{8} << 20;

    // The pixmaps go with the connection: the server frees what a client leaves.
    explicit ServerPictures(xcb_connection_t* connection) : m_connection(connection) {}

    // The pixmaps holding the stamps' pictures, in their order, for drawables of `depth` on
    // the screen of `screenDrawable`: made and filled now where not kept. False once the
    // server has refused to make one; a refusal is heard of when the picture is next drawn.
    bool pixmapsOf(const std::vector<WindowStamp>& stamps, xcb_drawable_t screenDrawable,
                   std::uint8_t depth, xcb_gcontext_t context, std::vector<xcb_pixmap_t>& pixmaps);

private:
    struct Kept {
        std::uint64_t key;
        xcb_pixmap_t pixmap;
        std::size_t bytes;
        std::uint64_t lastDrawn;
        xcb_void_cookie_t made;
        bool unchecked;  // whether the server made it is not known yet
    };

    xcb_pixmap_t pixmapOf(const WindowStamp& stamp, xcb_drawable_t screenDrawable,
                          xcb_gcontext_t context);
    void forget(const Kept& kept);
    void forgetAll();
    void makeRoomFor(std::size_t bytes);

    xcb_connection_t* m_connection;
    std::uint8_t m_depth = 0;
    std::vector<Kept> m_kept;  // a hundred or so at most: searched in order
    std::size_t m_keptBytes = 0;
    std::uint64_t m_draws = 0;  // counts the draws: the pictures' lastDrawn
    bool m_refused = false;
    bool m_stagingAsked = false;  // whether the server was asked to share memory
    std::unique_ptr<ShmStaging> m_staging;
    std::vector<std::uint32_t> m_pixels;  // the picture being sent by the socket
    std::vector<std::uint8_t> m_scratch;
};

}  // namespace pomi::platform::x11
