/*
 * Owns one stop callback and runs it at most once, on reset(), on destruction or when another
 * subscription is moved in. Moving hands the callback over and leaves the source empty; copying is
 * ruled out so that two owners cannot both stop the same listening.
 */
#pragma once

#include <functional>
#include <utility>

namespace pomi::engine {

// Listening to something; dropping the subscription stops it.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> stop) : m_stop(std::move(stop)) {}
    Subscription(Subscription&& other) noexcept : m_stop(std::exchange(other.m_stop, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            reset();
            m_stop = std::exchange(other.m_stop, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { reset(); }

    void reset() {
        // The member is emptied before the call, so a reset() made from within stop() finds
        // nothing left to run.
        if (auto stop = std::exchange(m_stop, nullptr))
            stop();
    }

private:
    std::function<void()> m_stop;
};

}  // namespace pomi::engine
