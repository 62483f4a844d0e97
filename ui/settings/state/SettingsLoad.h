#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "engine/host/PageHost.h"
#include "settings/state/Lifetime.h"
#include "settings/state/Scheduler.h"
#include "settings/state/SettingsState.h"

namespace pomi::settings {

// A window's "settings" start-up load: loadSettings, tried again 1 s, 2 s and 4 s after each
// failure worth another try (a missing file), each try from the start. A file that is there
// but cannot be used is not read again: the load fails at once. After the last failure
// the state keeps what it had.
class SettingsLoad {
public:
    enum class Status { NotStarted, Running, Loaded, Failed };
    static constexpr int kRetries = 3;
    static constexpr std::chrono::milliseconds kFirstRetryDelay{
        1000};  // doubled for each further retry

    SettingsLoad(engine::PageHost& host, SettingsState& state, Scheduler& scheduler);

    // Starts the load once; later calls do nothing.
    void start();
    Status status() const { return m_status; }
    bool settled() const { return m_status == Status::Loaded || m_status == Status::Failed; }
    // Calls `listener` once the load has settled (at once when it already has).
    engine::Subscription whenSettled(std::function<void()> listener);

private:
    void attempt();
    void finish(Status status);

    engine::PageHost& m_host;
    SettingsState& m_state;
    Scheduler& m_scheduler;
    Status m_status = Status::NotStarted;
    int m_failures = 0;
    engine::Subscription m_retry;
    std::shared_ptr<std::map<std::uint64_t, std::function<void()>>> m_listeners;
    std::uint64_t m_nextListener = 1;
    Lifetime m_lifetime;  // last: pending replies stop here first
};

}  // namespace pomi::settings
