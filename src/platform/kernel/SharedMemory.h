#pragma once

#include <cstddef>
#include <optional>

namespace pomi::platform::kernel {

// Memory of its own (memfd), mapped here and handed to a display server by its descriptor,
// which maps it too: pixels written here reach the server without being sent.
class SharedMemory {
public:
    // Nothing when the kernel gives no such memory.
    static std::optional<SharedMemory> create(const char* name, std::size_t bytes);
    ~SharedMemory();
    SharedMemory(SharedMemory&& other) noexcept;
    SharedMemory& operator=(SharedMemory&&) = delete;
    SharedMemory(const SharedMemory&) = delete;
    SharedMemory& operator=(const SharedMemory&) = delete;

    void* data() const { return m_memory; }
    std::size_t size() const { return m_bytes; }
    // -1 once given away or closed. The mapping outlives it.
    int descriptor() const { return m_descriptor; }
    // For a receiver that closes it itself.
    int giveDescriptor();
    // Once the receiver has its own copy.
    void closeDescriptor();

private:
    SharedMemory(int descriptor, void* memory, std::size_t bytes)
        : m_descriptor(descriptor), m_memory(memory), m_bytes(bytes) {}

    int m_descriptor;
    void* m_memory;
    std::size_t m_bytes;
};

}  // namespace pomi::platform::kernel
