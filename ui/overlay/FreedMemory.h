#pragma once

#include <cstdint>

namespace pomi::overlay {

// Hands the allocator's free pages back to the system: pictures prepared again at a
// smaller scale leave hundreds of megabytes free in the heap, which the C library would
// otherwise keep for the process.
void releaseFreedMemory();

// Large buffers (decoded and scaled pictures) get memory of their own from the system,
// given back as each is freed. By default the C library soon takes them from its heap
// instead, where the holes they leave among the frames stay with the process.
void keepLargeBuffersApart();

// Hands back the pages that hold the bytes [from, to) of the program's read-only data
// (the built-in pictures), which stay with the process once read. Such pages are mapped
// read-only from the program file, never hold anything written, and are read in again
// should any byte on them be looked at once more.
void handBackProgramPages(std::uintptr_t from, std::uintptr_t to);

}  // namespace pomi::overlay
