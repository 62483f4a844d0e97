/*
 * Makes a memfd of the asked size, maps it shared, and ties both to one object whose destructor
 * undoes them.
 */
#include "platform/kernel/SharedMemory.h"

#include <sys/mman.h>
#include <sys/types.h>
#include <unistd.h>

#include <utility>

namespace pomi::platform::kernel {

std::optional<SharedMemory> SharedMemory::create(const char* name, std::size_t bytes) {
    const int descriptor = memfd_create(name, MFD_CLOEXEC);
    if (descriptor < 0)
        return std::nullopt;
    void* memory = MAP_FAILED;
    // A new memfd has no length; ftruncate gives it zero-filled bytes to map. A size of 0 also
    // ends in nullopt, as mmap refuses an empty length.
    if (ftruncate(descriptor, static_cast<off_t>(bytes)) == 0)
        memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, descriptor, 0);
    if (memory == MAP_FAILED) {
        close(descriptor);
        return std::nullopt;
    }
    return SharedMemory(descriptor, memory, bytes);
}

// The source keeps -1 and null, so its destructor neither closes nor unmaps what has moved.
SharedMemory::SharedMemory(SharedMemory&& other) noexcept
    : m_descriptor(std::exchange(other.m_descriptor, -1)),
      m_memory(std::exchange(other.m_memory, nullptr)),
      m_bytes(std::exchange(other.m_bytes, 0)) {}

SharedMemory::~SharedMemory() {
    closeDescriptor();
    if (m_memory != nullptr)
        munmap(m_memory, m_bytes);
}

// With -1 left behind, the destructor does not close a number the receiver now owns.
int SharedMemory::giveDescriptor() {
    return std::exchange(m_descriptor, -1);
}

void SharedMemory::closeDescriptor() {
    if (m_descriptor >= 0)
        close(std::exchange(m_descriptor, -1));
}

}  // namespace pomi::platform::kernel
