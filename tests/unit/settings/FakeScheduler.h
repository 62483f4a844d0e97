/*
 * Replaces the scheduler's timer with a clock the test moves by hand. after() files a task under
 * its due time and returns a subscription that can remove it, and advance() runs what has fallen
 * due. Nothing runs inside after(), even with a delay of zero.
 */
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "settings/state/Scheduler.h"

namespace pomi::settings::testing {

// Time that moves only when the test says so.
class FakeScheduler final : public Scheduler {
public:
    engine::Subscription after(std::chrono::milliseconds delay,
                               std::function<void()> task) override {
        const std::uint64_t id = m_nextId++;
        (*m_tasks)[id] = {m_now + delay, std::move(task)};
        requestedDelays.push_back(delay);
        return engine::Subscription([weak = std::weak_ptr(m_tasks), id] {
            if (const auto tasks = weak.lock()) {
                tasks->erase(id);
            }
        });
    }

    // Moves the clock on by `step`, running every task that falls due, in time order.
    void advance(std::chrono::milliseconds step) {
        const auto until = m_now + step;
        while (true) {
            auto next = m_tasks->end();
            for (auto it = m_tasks->begin(); it != m_tasks->end(); ++it) {
                // The strict comparison gives tasks with the same due time to the lowest id, the
                // one scheduled first.
                if (it->second.due <= until &&
                    (next == m_tasks->end() || it->second.due < next->second.due)) {
                    next = it;
                }
            }
            if (next == m_tasks->end()) {
                break;
            }
            // The clock stands at the task's own due time while it runs. With advance(2000ms) from
            // 0, a task due at 1000 that schedules another 500 ms later gets it run at 1500,
            // within the same step.
            m_now = next->second.due;
            auto task = std::move(next->second.task);
            // The task is removed before it runs, so it can cancel itself or schedule others; the
            // search then starts afresh.
            m_tasks->erase(next);
            task();
        }
        m_now = until;
    }

    std::size_t pending() const { return m_tasks->size(); }
    std::chrono::milliseconds now() const { return m_now; }

    // Keeps each requested delay, also of tasks since cancelled or run.
    std::vector<std::chrono::milliseconds> requestedDelays;

private:
    struct Task {
        std::chrono::milliseconds due;
        std::function<void()> task;
    };
    std::chrono::milliseconds m_now{0};
    std::uint64_t m_nextId = 1;
    std::shared_ptr<std::map<std::uint64_t, Task>> m_tasks =
        std::make_shared<std::map<std::uint64_t, Task>>();
};

}  // namespace pomi::settings::testing
