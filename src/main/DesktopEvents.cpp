/*
 * Joins the desktop's event descriptor to Qt's event loop: a notifier calls read(), which takes
 * the news and runs the listeners. With a negative descriptor there is no notifier, and
 * subscriptions are accepted but stay silent.
 */
#include "DesktopEvents.h"

#include <vector>

namespace pomi::app {

DesktopEvents::DesktopEvents(platform::Desktop& desktop) : m_desktop(desktop) {
    const int descriptor = m_desktop.eventDescriptor();
    if (descriptor < 0) {
        return;
    }
    m_notifier = std::make_unique<QSocketNotifier>(descriptor, QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { read(); });
}

engine::Subscription DesktopEvents::onCursorMoved(std::function<void()> moved) {
    const std::uint64_t id = m_nextId++;
    m_listeners->emplace(id, std::move(moved));
    // The map is held weakly, so a subscription may outlive this object and then ends without
    // effect.
    return engine::Subscription([listeners = std::weak_ptr(m_listeners), id] {
        if (const auto alive = listeners.lock()) {
            alive->erase(id);
        }
    });
}

void DesktopEvents::read() {
    const platform::DesktopNews news = m_desktop.readEvents();
    if (news.connectionLost) {
        // A closed connection stays readable, and the notifier would keep waking the loop.
        m_notifier->setEnabled(false);
    }
    if (!news.cursorMoved) {
        return;
    }
    // A listener may end its own or another's subscription.
    std::vector<std::uint64_t> ids;
    for (const auto& [id, listener] : *m_listeners) {
        ids.push_back(id);
    }
    for (const std::uint64_t id : ids) {
        if (const auto it = m_listeners->find(id); it != m_listeners->end()) {
            // A copy, because erasing the map entry would destroy the function while it runs.
            const std::function<void()> listener = it->second;
            listener();
        }
    }
}

}  // namespace pomi::app
