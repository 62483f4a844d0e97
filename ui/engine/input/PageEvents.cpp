/*
 * Delivers named events synchronously to listeners kept in a map under rising ids, which makes map
 * order the listening order.
 */
#include "engine/input/PageEvents.h"

#include <vector>

namespace pomi::engine {

Subscription PageEvents::listen(std::string event, Listener listener) {
    const int id = m_nextId++;
    m_listeners.emplace(id, std::make_pair(std::move(event), std::move(listener)));
    return Subscription([self = std::weak_ptr<PageEvents*>(m_self), id] {
        if (const auto events = self.lock())
            (*events)->m_listeners.erase(id);
    });
}

void PageEvents::dispatch(const std::string& event, const Json& detail) {
    // A listener may stop listening, or start others, while this runs.
    std::vector<int> ids;
    for (const auto& [id, entry] : m_listeners) {
        if (entry.first == event)
            ids.push_back(id);
    }
    for (const int id : ids) {
        // An id dropped by an earlier listener is skipped; one added during this dispatch is not
        // in the list.
        const auto it = m_listeners.find(id);
        if (it == m_listeners.end())
            continue;
        // The copy keeps the callable alive if it erases its own entry while running.
        const Listener listener = it->second.second;
        listener(detail);
    }
}

}  // namespace pomi::engine
