#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace pomi::test {

// Checks `done` until it holds or `timeout` has passed, running `between` after each
// check that failed (by default a 10 ms sleep; an event loop passes its own pumping).
// Returns `done()`.
inline bool waitUntil(
    const std::function<bool()>& done, std::chrono::milliseconds timeout,
    const std::function<void()>& between = [] {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return done();
        between();
    }
    return true;
}

}  // namespace pomi::test
