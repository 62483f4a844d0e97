#pragma once

#include "settings/state/Scheduler.h"

namespace pomi::settings {

// Runs tasks later on the Qt event loop of the calling thread.
class QtScheduler final : public Scheduler {
public:
    engine::Subscription after(std::chrono::milliseconds delay,
                               std::function<void()> task) override;
};

}  // namespace pomi::settings
