#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/Desktop.h"
#include "platform/kernel/SharedMemory.h"

struct wl_buffer;
struct wl_shm;

namespace pomi::platform::wayland {

// Pixels shared with the compositor: premultiplied ARGB in memory of its own (memfd).
// While the compositor holds the buffer it must not be drawn into.
class ShmBuffer {
public:
    // nullptr when the memory cannot be had. `released` is called when the compositor
    // gives the buffer back.
    static std::unique_ptr<ShmBuffer> create(wl_shm* shm, int width, int height,
                                             std::function<void()> released);
    ~ShmBuffer();
    ShmBuffer(const ShmBuffer&) = delete;
    ShmBuffer& operator=(const ShmBuffer&) = delete;

    wl_buffer* buffer() const { return m_buffer; }
    std::uint32_t* pixels() const { return static_cast<std::uint32_t*>(m_memory.data()); }
    int stride() const { return m_width * 4; }
    int width() const { return m_width; }
    int height() const { return m_height; }

    bool held() const { return m_held; }
    void hand() { m_held = true; }  // attached and committed: the compositor holds it now

    // What was last drawn on it, in its own pixels: all there is to clear.
    const Rect& inked() const { return m_inked; }
    void setInked(const Rect& inked) { m_inked = inked; }

private:
    ShmBuffer(wl_buffer* buffer, kernel::SharedMemory memory, int width, int height);
    static void onRelease(void* data, wl_buffer* buffer);

    wl_buffer* m_buffer;
    kernel::SharedMemory m_memory;
    int m_width;
    int m_height;
    bool m_held = false;
    std::function<void()> m_released;
    Rect m_inked;
};

}  // namespace pomi::platform::wayland
