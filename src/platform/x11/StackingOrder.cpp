/*
 * Keeps a bottom-to-top list of windows and tells whether each change altered it. Additions and
 * placings become an index among the other windows, which moveTo clamps, compares with the present
 * place and applies; removal erases directly. The two queries only read the list.
 */
#include "platform/x11/StackingOrder.h"

#include <algorithm>

namespace pomi::platform::x11 {

bool StackingOrder::added(xcb_window_t window) {
    return moveTo(window, m_windows.size());
}

bool StackingOrder::removed(xcb_window_t window) {
    const auto at = std::find(m_windows.begin(), m_windows.end(), window);
    if (at == m_windows.end())
        return false;
    m_windows.erase(at);
    return true;
}

bool StackingOrder::placedAbove(xcb_window_t window, xcb_window_t sibling) {
    if (sibling == XCB_NONE)
        return placedAtBottom(window);
    // Counted without the window itself, which leaves its place first.
    std::vector<xcb_window_t> others = m_windows;
    // The index must not count the window itself: in [A, B, C], A placed above B leaves [B, C], so
    // B is at 0 and the index is 1, giving [B, A, C].
    std::erase(others, window);
    const auto below = std::find(others.begin(), others.end(), sibling);
    // A sibling never heard of: the order is not known, so the window is taken as on top.
    const std::size_t index = below == others.end()
                                  ? others.size()
                                  : static_cast<std::size_t>(below - others.begin()) + 1;
    return moveTo(window, index);
}

bool StackingOrder::placedOnTop(xcb_window_t window) {
    return moveTo(window, m_windows.size());
}

bool StackingOrder::placedAtBottom(xcb_window_t window) {
    return moveTo(window, 0);
}

bool StackingOrder::isOnTop(xcb_window_t window) const {
    return !m_windows.empty() && m_windows.back() == window;
}

bool StackingOrder::isAbove(xcb_window_t window, xcb_window_t other) const {
    const auto self = std::find(m_windows.begin(), m_windows.end(), window);
    const auto below = std::find(m_windows.begin(), m_windows.end(), other);
    return self == m_windows.end() || below == m_windows.end() || self > below;
}

// `index` counts the other windows below the window's new place.
bool StackingOrder::moveTo(xcb_window_t window, std::size_t index) {
    const auto self = std::find(m_windows.begin(), m_windows.end(), window);
    const bool known = self != m_windows.end();
    if (known) {
        const auto at = static_cast<std::size_t>(self - m_windows.begin());
        // The window is still in the list here, so size() - 1 is the highest index open to it: of
        // three windows, the top one sent to 3 is clamped to 2, its own place, and nothing
        // changes.
        if (at == std::min(index, m_windows.size() - 1))
            return false;
        m_windows.erase(self);
    }
    m_windows.insert(
        m_windows.begin() + static_cast<std::ptrdiff_t>(std::min(index, m_windows.size())), window);
    return true;
}

}  // namespace pomi::platform::x11
