#include "platform/win32/FileTime.h"

namespace pomi::platform::win32 {

namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// 1601-01-01 to 1970-01-01: 369 years, 89 of them leap years.
constexpr std::int64_t ticksFrom1601To1970 = 116'444'736'000'000'000;

}  // namespace

std::chrono::system_clock::time_point timePointFromFileTime(std::uint64_t ticks) {
    using std::chrono::system_clock;
    // The system clock counts nanoseconds here: it reaches back only to 1677 and forward
    // to 2262, while a FILETIME spans 1601 to 30828.
    constexpr Ticks earliest = std::chrono::duration_cast<Ticks>(system_clock::duration::min());
    constexpr Ticks latest = std::chrono::duration_cast<Ticks>(system_clock::duration::max());
    if (ticks > static_cast<std::uint64_t>(latest.count() + ticksFrom1601To1970)) {
        return system_clock::time_point::max();
    }
    const Ticks sinceUnixEpoch(static_cast<std::int64_t>(ticks) - ticksFrom1601To1970);
    if (sinceUnixEpoch < earliest) {
        return system_clock::time_point::min();
    }
    return system_clock::time_point(
        std::chrono::duration_cast<system_clock::duration>(sinceUnixEpoch));
}

}  // namespace pomi::platform::win32
