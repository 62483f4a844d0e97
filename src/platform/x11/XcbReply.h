#pragma once

#include <cstdlib>
#include <memory>

namespace pomi::platform::x11 {

struct FreeWithStdFree {
    void operator()(void* pointer) const { std::free(pointer); }
};

// A reply or error that xcb allocated with malloc.
template <class T>
using XcbReply = std::unique_ptr<T, FreeWithStdFree>;

}  // namespace pomi::platform::x11
