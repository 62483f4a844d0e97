/*
 * Holds windows through QPointer, which turns null when the widget is destroyed. The label stays
 * in the map, so find() then returns null and labels() skips it.
 */
#include "app/utils/WindowRegistry.h"

namespace pomi::app {

void WindowRegistry::add(const std::string& label, QWidget* window) {
    // Stored before the listener runs, so the listener can already find it; an earlier window
    // under the label is replaced, not closed.
    m_windows[label] = window;
    if (m_added && window != nullptr) {
        m_added(label, *window);
    }
}

QWidget* WindowRegistry::find(const std::string& label) const {
    const auto it = m_windows.find(label);
    return it == m_windows.end() ? nullptr : it->second.data();
}

std::vector<std::string> WindowRegistry::labels() const {
    std::vector<std::string> live;
    for (const auto& [label, pointer] : m_windows) {
        if (!pointer.isNull()) {
            live.push_back(label);
        }
    }
    return live;
}

}  // namespace pomi::app
