#pragma once

#include <QString>
#include <vector>

namespace pomi::overlay {

// Hands memory the pictures no longer need back to the system: the allocator's free pages
// (pictures prepared again at a smaller scale leave hundreds of megabytes free in the
// heap, which the C library would otherwise keep for the process), and the pages of the
// built-in pictures read (":/…" paths), which are part of the program file and stay with
// the process once read.
void releaseFreedMemory(const std::vector<QString>& builtInPicturesRead);

// Large buffers (decoded and scaled pictures) get memory of their own from the system,
// given back as each is freed. By default the C library soon takes them from its heap
// instead, where the holes they leave among the frames stay with the process.
void keepLargeBuffersApart();

}  // namespace pomi::overlay
