#pragma once

#include <QSocketNotifier>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "engine/host/Subscription.h"
#include "platform/Desktop.h"

namespace pomi::app {

// Reads what the desktop hears from the system as it comes, and tells whoever listens
// when the pointer moves after a rest.
class DesktopEvents {
public:
    explicit DesktopEvents(platform::Desktop& desktop);

    // `moved` runs on the UI thread whenever the pointer moves after a rest, until the
    // subscription ends.
    engine::Subscription onCursorMoved(std::function<void()> moved);

private:
    using Listeners = std::map<std::uint64_t, std::function<void()>>;

    void read();

    platform::Desktop& m_desktop;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::shared_ptr<Listeners> m_listeners = std::make_shared<Listeners>();
    std::uint64_t m_nextId = 0;
};

}  // namespace pomi::app
