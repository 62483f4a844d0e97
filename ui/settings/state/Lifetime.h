#pragma once

#include <memory>
#include <utility>

namespace pomi::settings {

// Replies and timers can arrive after their receiver is gone; a callback bound to a
// Lifetime does nothing once the Lifetime has been destroyed.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    template <class Callback>
    auto bind(Callback callback) const {
        return [alive = std::weak_ptr<const char>(m_token),
                callback = std::move(callback)](auto&&... args) mutable {
            if (alive.lock()) {
                callback(std::forward<decltype(args)>(args)...);
            }
        };
    }

private:
    std::shared_ptr<const char> m_token = std::make_shared<const char>('\0');
};

}  // namespace pomi::settings
