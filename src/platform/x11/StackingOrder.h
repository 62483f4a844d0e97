#pragma once

#include <xcb/xcb.h>

#include <vector>

namespace pomi::platform::x11 {

// The root's children bottom to top, kept as the server's notifications tell of them, so
// that a window moved or resized (which says where it stands every time) is told apart
// from one restacked. Each change answers whether the order changed.
class StackingOrder {
public:
    explicit StackingOrder(std::vector<xcb_window_t> bottomToTop)
        : m_windows(std::move(bottomToTop)) {}

    // A new or adopted window goes on top.
    bool added(xcb_window_t window);
    bool removed(xcb_window_t window);
    // The window now lies right above `sibling`; at the bottom for XCB_NONE.
    bool placedAbove(xcb_window_t window, xcb_window_t sibling);
    bool placedOnTop(xcb_window_t window);
    bool placedAtBottom(xcb_window_t window);

    bool isOnTop(xcb_window_t window) const;
    // Whether `window` lies above `other`; true too where either is not known.
    bool isAbove(xcb_window_t window, xcb_window_t other) const;
    const std::vector<xcb_window_t>& windows() const { return m_windows; }

private:
    bool moveTo(xcb_window_t window, std::size_t index);

    std::vector<xcb_window_t> m_windows;
};

}  // namespace pomi::platform::x11
