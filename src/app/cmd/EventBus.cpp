/*
 * Keeps listeners in a registry shared by the bus and its handles, and delivers events to them
 * through the UI thread. Listening stores an entry under a fresh id and returns a handle whose
 * destruction erases it; both ways of emitting post a task that picks the matching entries and
 * calls them. Handles and posted tasks hold the registry weakly, so once the bus is gone they do
 * nothing. The registry's mutex guards the entries and the id counter, and is not held while a
 * listener runs.
 */
#include "app/cmd/EventBus.h"

#include <optional>
#include <utility>
#include <vector>

#include "app/utils/UiThread.h"

namespace pomi::app {

struct EventBus::Handle::Registry {
    struct Entry {
        std::string event;
        std::string windowLabel;
        // Shared so that a delivery in progress can keep the callable alive even if the listener
        // drops its own handle during the call.
        std::shared_ptr<Listener> listener;
    };
    std::mutex mutex;
    // Ids start at 1 because 0 marks a handle that owns no entry. The map is ordered by id, so
    // listeners are called in the order they registered.
    std::uint64_t nextId = 1;
    std::map<std::uint64_t, Entry> entries;
};

EventBus::Handle::Handle(std::weak_ptr<Registry> registry, std::uint64_t id)
    : m_registry(std::move(registry)), m_id(id) {}

EventBus::Handle::Handle(Handle&& other) noexcept
    : m_registry(std::move(other.m_registry)), m_id(std::exchange(other.m_id, 0)) {}

EventBus::Handle& EventBus::Handle::operator=(Handle&& other) noexcept {
    if (this != &other) {
        // The entry held so far has to go first; once its id is overwritten, nothing could remove
        // it.
        release();
        m_registry = std::move(other.m_registry);
        m_id = std::exchange(other.m_id, 0);
    }
    return *this;
}

EventBus::Handle::~Handle() {
    release();
}

void EventBus::Handle::release() {
    if (const auto registry = m_registry.lock(); registry && m_id != 0) {
        const std::lock_guard lock(registry->mutex);
        registry->entries.erase(m_id);
    }
    m_id = 0;
}

EventBus::EventBus() : m_registry(std::make_shared<Handle::Registry>()) {}

EventBus::Handle EventBus::listen(const std::string& event, const std::string& windowLabel,
                                  Listener listener) {
    const std::lock_guard lock(m_registry->mutex);
    const std::uint64_t id = m_registry->nextId++;
    m_registry->entries[id] = {event, windowLabel, std::make_shared<Listener>(std::move(listener))};
    return Handle(m_registry, id);
}

void EventBus::emitToAll(const std::string& event, const Json& payload) {
    deliver(nullptr, event, payload);
}

void EventBus::emitTo(const std::string& windowLabel, const std::string& event,
                      const Json& payload) {
    deliver(&windowLabel, event, payload);
}

void EventBus::deliver(const std::string* windowLabel, const std::string& event,
                       const Json& payload) {
    // The task runs after this call has returned, when the pointer may dangle, so the label is
    // copied. An empty optional means every window.
    std::optional<std::string> target;
    if (windowLabel != nullptr) {
        target = *windowLabel;
    }
    // Listeners are picked when the event arrives on the UI thread, so one that stopped
    // listening in between hears nothing.
    postToUiThread([weak = std::weak_ptr(m_registry), target, event, payload] {
        const auto registry = weak.lock();
        if (!registry) {
            return;
        }
        // Entries are collected under the lock and called without it: a listener may itself listen
        // or drop a handle, which locks the same mutex and would deadlock.
        std::vector<std::pair<std::uint64_t, std::weak_ptr<Listener>>> chosen;
        {
            const std::lock_guard lock(registry->mutex);
            for (const auto& [id, entry] : registry->entries) {
                if (entry.event == event && (!target || entry.windowLabel == *target)) {
                    chosen.emplace_back(id, entry.listener);
                }
            }
        }
        for (const auto& [id, weakListener] : chosen) {
            bool stillListening = false;
            {
                // An earlier listener of this round may have removed a later one. If 1 and 2 are
                // chosen and 1 destroys the handle of 2, then 2 is skipped.
                const std::lock_guard lock(registry->mutex);
                stillListening = registry->entries.count(id) != 0;
            }
            if (const auto listener = weakListener.lock(); listener && stillListening) {
                (*listener)(payload);
            }
        }
    });
}

}  // namespace pomi::app
