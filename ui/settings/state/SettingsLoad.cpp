/*
 * Drives loadSettings until it succeeds, fails for good or runs out of retries, then tells the
 * waiting listeners once. Callbacks go through `m_lifetime`, and the listener table is shared so
 * that a subscription can outlive this object.
 */
#include "settings/state/SettingsLoad.h"

#include "settings/state/LoadSettings.h"

namespace pomi::settings {

SettingsLoad::SettingsLoad(engine::PageHost& host, SettingsState& state, Scheduler& scheduler)
    : m_host(host),
      m_state(state),
      m_scheduler(scheduler),
      m_listeners(std::make_shared<std::map<std::uint64_t, std::function<void()>>>()) {}

void SettingsLoad::start() {
    if (m_status != Status::NotStarted) {
        return;
    }
    m_status = Status::Running;
    attempt();
}

void SettingsLoad::attempt() {
    loadSettings(m_host, m_state, m_lifetime.bind([this](LoadOutcome outcome) {
        if (outcome == LoadOutcome::Loaded) {
            finish(Status::Loaded);
            return;
        }
        if (outcome == LoadOutcome::Unusable || m_failures == kRetries) {
            finish(Status::Failed);
            return;
        }
        // With 0, 1 and 2 failures behind it the delay is 1000, 2000 and 4000 ms; a fourth failed
        // attempt finds `m_failures` at 3 and gives up.
        const auto delay = kFirstRetryDelay * (1 << m_failures);
        ++m_failures;
        m_retry = m_scheduler.after(delay, m_lifetime.bind([this] { attempt(); }));
    }));
}

void SettingsLoad::finish(Status status) {
    m_status = status;
    // The table is emptied first, so a listener that drops its subscription cannot disturb this
    // loop; with the status already set, one that calls whenSettled is answered at once.
    const auto listeners = std::exchange(*m_listeners, {});
    for (const auto& [id, listener] : listeners) {
        listener();
    }
}

engine::Subscription SettingsLoad::whenSettled(std::function<void()> listener) {
    if (settled()) {
        listener();
        return {};
    }
    const std::uint64_t id = m_nextListener++;
    (*m_listeners)[id] = std::move(listener);
    return engine::Subscription([weak = std::weak_ptr(m_listeners), id] {
        if (const auto listeners = weak.lock()) {
            listeners->erase(id);
        }
    });
}

}  // namespace pomi::settings
