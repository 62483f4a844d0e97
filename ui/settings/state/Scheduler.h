#pragma once

#include <chrono>
#include <functional>

#include "engine/host/Subscription.h"

namespace pomi::settings {

// Runs a task later on the page's thread. Dropping the subscription cancels it.
class Scheduler {
public:
    virtual ~Scheduler() = default;
    virtual engine::Subscription after(std::chrono::milliseconds delay,
                                       std::function<void()> task) = 0;
};

}  // namespace pomi::settings
