#pragma once

namespace pomi::overlay {

// Hands memory the pictures no longer need back to the system: the allocator's free pages
// (pictures prepared again at a smaller scale leave hundreds of megabytes free in the
// heap, which the C library would otherwise keep for the process), and the pages of the
// built-in pictures' files, which are part of the program and stay with it once read.
void releaseFreedMemory();

}  // namespace pomi::overlay
