/*
 * Makes a wl_buffer over shared memory and tracks whose turn it is: hand marks it held when it is
 * committed, and onRelease lifts the mark when the compositor's release event is dispatched.
 */
#include "platform/wayland/ShmBuffer.h"

#include <wayland-client.h>

#include <utility>

namespace pomi::platform::wayland {

void ShmBuffer::onRelease(void* data, wl_buffer* /*buffer*/) {
    auto* released = static_cast<ShmBuffer*>(data);
    // Cleared before the callback, so that a redraw started from there finds this buffer free.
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
    const std::size_t bytes =
        static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    auto memory = kernel::SharedMemory::create("pomi-overlay", bytes);
    if (!memory) {
        return nullptr;
    }
    wl_shm_pool* pool =
        wl_shm_create_pool(shm, memory->descriptor(), static_cast<std::int32_t>(bytes));
    wl_buffer* buffer =
        wl_shm_pool_create_buffer(pool, 0, width, height, width * 4, WL_SHM_FORMAT_ARGB8888);
    // The buffer keeps the pool's memory alive in the compositor, so the pool itself is no longer
    // needed.
    wl_shm_pool_destroy(pool);
    memory->closeDescriptor();  // the compositor has its own copy of the descriptor
    auto made =
        std::unique_ptr<ShmBuffer>(new ShmBuffer(buffer, std::move(*memory), width, height));
    made->m_released = std::move(released);
    // The listener holds this raw address, so the object must stay where it is on the heap.
    wl_buffer_add_listener(buffer, &listener, made.get());
    return made;
}

ShmBuffer::ShmBuffer(wl_buffer* buffer, kernel::SharedMemory memory, int width, int height)
    : m_buffer(buffer), m_memory(std::move(memory)), m_width(width), m_height(height) {
    // Fresh memory is zero: fully transparent, which is what an empty overlay shows.
}

// The buffer goes first; the memory is released after it, as a member.
ShmBuffer::~ShmBuffer() {
    wl_buffer_destroy(m_buffer);
}

}  // namespace pomi::platform::wayland
