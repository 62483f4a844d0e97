#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "app/cmd/CommandSurface.h"

namespace pomi::app {

// Named events between windows. Emitting is safe from any thread; listeners are called
// later on the UI thread, in emit order, with the payload as it was sent.
class EventBus {
public:
    using Listener = std::function<void(const Json& payload)>;

    // Stops listening when destroyed; may outlive the bus.
    class Handle {
    public:
        Handle() = default;
        Handle(Handle&& other) noexcept;
        Handle& operator=(Handle&& other) noexcept;
        Handle(const Handle&) = delete;
        Handle& operator=(const Handle&) = delete;
        ~Handle();

    private:
        friend class EventBus;
        struct Registry;
        Handle(std::weak_ptr<Registry> registry, std::uint64_t id);
        void release();

        std::weak_ptr<Registry> m_registry;
        std::uint64_t m_id = 0;
    };

    EventBus();

    // `windowLabel` is the listening window, so an emit to one label reaches only it.
    [[nodiscard]] Handle listen(const std::string& event, const std::string& windowLabel,
                                Listener listener);
    void emitToAll(const std::string& event, const Json& payload);
    void emitTo(const std::string& windowLabel, const std::string& event, const Json& payload);

private:
    void deliver(const std::string* windowLabel, const std::string& event, const Json& payload);

    std::shared_ptr<Handle::Registry> m_registry;
};

}  // namespace pomi::app
