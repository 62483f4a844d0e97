#include "platform/x11/ShmStaging.h"

#include <sys/socket.h>
#include <xcb/xcbext.h>

#include <cstdlib>
#include <utility>

#include "platform/x11/XcbReply.h"

namespace pomi::platform::x11 {

namespace {

// Descriptors cross only a local socket: xcb shuts a connection that fails to pass one.
bool isLocal(xcb_connection_t* connection) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    return getsockname(xcb_get_file_descriptor(connection), reinterpret_cast<sockaddr*>(&address),
                       &length) == 0 &&
           address.ss_family == AF_UNIX;
}

}  // namespace

std::unique_ptr<ShmStaging> ShmStaging::attach(xcb_connection_t* connection) {
    const xcb_query_extension_reply_t* shm = xcb_get_extension_data(connection, &xcb_shm_id);
    if (shm == nullptr || shm->present == 0 || !isLocal(connection))
        return nullptr;
    // 1.2 takes the segment as a descriptor: nothing is left behind should Pomi crash.
    const XcbReply<xcb_shm_query_version_reply_t> version(
        xcb_shm_query_version_reply(connection, xcb_shm_query_version(connection), nullptr));
    if (!version || (version->major_version == 1 && version->minor_version < 2))
        return nullptr;
    auto memory = kernel::SharedMemory::create("pomi-pictures", kBytes);
    if (!memory)
        return nullptr;
    const xcb_shm_seg_t segment = xcb_generate_id(connection);
    // xcb closes the descriptor once sent.
    const xcb_void_cookie_t attached =
        xcb_shm_attach_fd_checked(connection, segment, memory->giveDescriptor(), 1);
    if (xcb_generic_error_t* error = xcb_request_check(connection, attached)) {
        std::free(error);
        return nullptr;
    }
    return std::unique_ptr<ShmStaging>(new ShmStaging(connection, segment, std::move(*memory)));
}

bool ShmStaging::put(xcb_drawable_t drawable, xcb_gcontext_t context, std::uint8_t depth,
                     std::uint16_t width, std::uint16_t height,
                     const std::function<void(std::uint32_t* pixels, std::size_t stride)>& fill) {
    takeAnswers();
    // Each picture starts on a cache line of its own.
    const std::size_t bytes = (std::size_t{width} * height * 4 + 63) & ~std::size_t{63};
    if (m_failed || bytes > kBytes)
        return false;
    if (m_used + bytes > kBytes) {
        if (!serverCopiedAll())
            return false;
        m_used = 0;
    }
    fill(reinterpret_cast<std::uint32_t*>(static_cast<std::byte*>(m_memory.data()) + m_used),
         width);
    m_uncopied.push_back(xcb_shm_put_image_checked(
        m_connection, drawable, context, width, height, 0, 0, width, height, 0, 0, depth,
        XCB_IMAGE_FORMAT_Z_PIXMAP, 0, m_segment, static_cast<std::uint32_t>(m_used)));
    m_used += bytes;
    return true;
}

// The server answers nothing for a picture it copied: that it did is known once anything it
// sent later has been read. A failure heard of here gives the segment up before it fills.
void ShmStaging::takeAnswers() {
    std::size_t answered = 0;
    for (; answered < m_uncopied.size(); ++answered) {
        void* reply = nullptr;
        xcb_generic_error_t* error = nullptr;
        if (xcb_poll_for_reply(m_connection, m_uncopied[answered].sequence, &reply, &error) == 0)
            break;
        std::free(reply);
        note(error);
    }
    m_uncopied.erase(m_uncopied.begin(),
                     m_uncopied.begin() + static_cast<std::ptrdiff_t>(answered));
}

// Only the first check may wait for the server: its answer tells of all the others.
bool ShmStaging::serverCopiedAll() {
    for (const xcb_void_cookie_t put : m_uncopied)
        note(xcb_request_check(m_connection, put));
    m_uncopied.clear();
    return !m_failed;
}

void ShmStaging::note(xcb_generic_error_t* error) {
    if (error == nullptr)
        return;
    std::free(error);
    if (!m_failed)
        xcb_shm_detach(m_connection, m_segment);
    m_failed = true;
}

}  // namespace pomi::platform::x11
