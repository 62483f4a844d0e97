#pragma once

#include <chrono>
#include <cstdint>

namespace pomi::platform::win32 {

// A FILETIME value (100 ns ticks since 1601-01-01 UTC) on the system clock, whose
// epoch is 1970-01-01 UTC; times beyond the clock's range become its first or last time.
std::chrono::system_clock::time_point timePointFromFileTime(std::uint64_t ticks);

}  // namespace pomi::platform::win32
