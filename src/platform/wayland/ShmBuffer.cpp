/*
 * Backs a Wayland buffer with an anonymous memory file that both this process and the compositor
 * map. create() sizes and maps the file, then registers the object for the release event. That
 * event clears the held mark and tells the owner, who may then draw again.
 */
#include "platform/wayland/ShmBuffer.h"

#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

namespace pomi::platform::wayland {

void ShmBuffer::onRelease(void* data, wl_buffer* /*buffer*/) {
    auto* released = static_cast<ShmBuffer*>(data);
    // Cleared before the callback, so a redraw started from it finds this buffer free.
    released->m_held = false;
    if (released->m_released) {
        released->m_released();
    }
}

std::unique_ptr<ShmBuffer> ShmBuffer::create(wl_shm* shm, int width, int height,
                                             std::function<void()> released) {
    static const wl_buffer_listener listener = {onRelease};
    if (width <= 0 || height <= 0) {
        return nullptr;
    }
    // Widened before multiplying, so int cannot overflow: 1920 x 1080 pixels take 8,294,400 bytes.
    const std::size_t bytes =
        static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    const int fd = memfd_create("pomi-overlay", MFD_CLOEXEC);
    if (fd < 0) {
        return nullptr;
    }
    void* memory = MAP_FAILED;
    // A new memfd is empty; touching mapped pages beyond its end would raise SIGBUS.
    if (ftruncate(fd, static_cast<off_t>(bytes)) == 0) {
        memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    }
    if (memory == MAP_FAILED) {
        close(fd);
        return nullptr;
    }
    wl_shm_pool* pool = wl_shm_create_pool(shm, fd, static_cast<std::int32_t>(bytes));
    wl_buffer* buffer =
        wl_shm_pool_create_buffer(pool, 0, width, height, width * 4, WL_SHM_FORMAT_ARGB8888);
    // The buffer keeps the pool's memory alive.
    wl_shm_pool_destroy(pool);
    close(fd);  // the compositor has its own copy of the descriptor
    auto made = std::unique_ptr<ShmBuffer>(new ShmBuffer(buffer, memory, bytes, width, height));
    made->m_released = std::move(released);
    // The listener holds the object's heap address, which stays valid when the unique_ptr moves.
    wl_buffer_add_listener(buffer, &listener, made.get());
    return made;
}

ShmBuffer::ShmBuffer(wl_buffer* buffer, void* memory, std::size_t bytes, int width, int height)
    : m_buffer(buffer), m_memory(memory), m_bytes(bytes), m_width(width), m_height(height) {
    // Fresh memory is zero: fully transparent, which is what an empty overlay shows.
}

ShmBuffer::~ShmBuffer() {
    wl_buffer_destroy(m_buffer);
    munmap(m_memory, m_bytes);
}

}  // namespace pomi::platform::wayland
