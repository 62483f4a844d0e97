#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace pomi::engine2d {

// Callbacks waiting for the loader's next completion.
struct CompletionListeners {
    std::uint64_t nextId = 1;
    std::vector<std::pair<std::uint64_t, std::function<void()>>> waiting;
};

// A pending "tell me when loading completes". Dropping it cancels the wait; it is safe to
// drop after the loader is gone.
class [[nodiscard]] CompletionWait {
public:
    CompletionWait() = default;
    CompletionWait(std::weak_ptr<CompletionListeners> listeners, std::uint64_t id)
        : m_listeners(std::move(listeners)), m_id(id) {}
    CompletionWait(CompletionWait&& other) noexcept
        : m_listeners(std::move(other.m_listeners)), m_id(std::exchange(other.m_id, 0)) {}
    CompletionWait& operator=(CompletionWait&& other) noexcept {
        if (this != &other) {
            cancel();
            m_listeners = std::move(other.m_listeners);
            m_id = std::exchange(other.m_id, 0);
        }
        return *this;
    }
    CompletionWait(const CompletionWait&) = delete;
    CompletionWait& operator=(const CompletionWait&) = delete;
    ~CompletionWait() { cancel(); }

    // True while the callback has neither run nor been cancelled.
    bool pending() const {
        const auto listeners = m_listeners.lock();
        if (!listeners || m_id == 0)
            return false;
        for (const auto& entry : listeners->waiting) {
            if (entry.first == m_id)
                return true;
        }
        return false;
    }

    void cancel() {
        const auto listeners = m_listeners.lock();
        if (!listeners || m_id == 0)
            return;
        std::erase_if(listeners->waiting,
                      [this](const auto& entry) { return entry.first == m_id; });
        m_id = 0;
    }

private:
    std::weak_ptr<CompletionListeners> m_listeners;
    std::uint64_t m_id = 0;
};

}  // namespace pomi::engine2d
