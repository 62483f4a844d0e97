#pragma once

#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/kernel/SharedMemory.h"

namespace pomi::platform::x11 {

// Memory shared with the X server, through which a picture reaches its pixmap without
// crossing the socket: writing a picture there costs the kernel far less than sending it.
// Pictures are laid one after the other; the segment is filled again from its start only
// once the server has copied everything laid in it.
class ShmStaging {
public:
    static constexpr std::size_t kBytes = std::size_t{1} << 20;

    // nullptr where the server cannot share memory with Pomi: no MIT-SHM 1.2, a server
    // reached over the network, or one that refuses the segment.
    static std::unique_ptr<ShmStaging> attach(xcb_connection_t* connection);
    ShmStaging(const ShmStaging&) = delete;
    ShmStaging& operator=(const ShmStaging&) = delete;

    // Fills a `width` x `height` picture with `fill` (rows `width` pixels apart) and puts
    // it at the corner of `drawable`. False, with nothing sent, where the picture is larger
    // than the segment or the server failed an earlier one; then it goes by the socket.
    bool put(xcb_drawable_t drawable, xcb_gcontext_t context, std::uint8_t depth,
             std::uint16_t width, std::uint16_t height,
             const std::function<void(std::uint32_t* pixels, std::size_t stride)>& fill);

    // Whether the server failed a picture sent here: those already sent may be wrong, and
    // the segment is given up.
    bool failed() const { return m_failed; }

private:
    ShmStaging(xcb_connection_t* connection, xcb_shm_seg_t segment, kernel::SharedMemory memory)
        : m_connection(connection), m_segment(segment), m_memory(std::move(memory)) {}
    void takeAnswers();
    bool serverCopiedAll();
    // A failed picture's error: the segment is given up.
    void note(xcb_generic_error_t* error);

    xcb_connection_t* m_connection;
    xcb_shm_seg_t m_segment;
    // Only Pomi's side is unmapped when it goes: the segment goes with the connection, as
    // the pixmaps do.
    kernel::SharedMemory m_memory;
    std::size_t m_used = 0;
    std::vector<xcb_void_cookie_t> m_uncopied;  // the puts since the segment was last emptied
    bool m_failed = false;
};

}  // namespace pomi::platform::x11
