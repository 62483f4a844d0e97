#pragma once

namespace pomi::overlay {

// Hands the allocator's free pages back to the system. Pictures prepared again at a
// smaller scale leave hundreds of megabytes free in the heap, which the C library would
// otherwise keep for the process.
void releaseFreedMemory();

}  // namespace pomi::overlay
