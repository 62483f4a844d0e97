/*
 * Reads the system clock as fractional milliseconds; the value can jump when the clock is set.
 */
#include "engine2d/SystemWallClock.h"

#include <chrono>

namespace pomi::engine2d {

double SystemWallClock::nowMs() const {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double, std::milli>(since).count();
}

}  // namespace pomi::engine2d
