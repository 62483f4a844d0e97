/*
 * Plain value types for positions and rectangles. Rect holds fractional canvas units, PixelRect
 * whole pixels, and covering() leads from the first to the second by rounding outwards.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace pomi::engine2d {

struct Vec2 {
    double x = 0;
    double y = 0;

    friend bool operator==(const Vec2&, const Vec2&) = default;
};

// A rectangle in canvas units.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }

    friend bool operator==(const Rect&, const Rect&) = default;
};

// Whole pixels, half-open: [x, x + width) × [y, y + height).
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    int right() const { return x + width; }
    int bottom() const { return y + height; }

    PixelRect united(const PixelRect& other) const {
        // An empty rectangle adds nothing. Without these checks, a default one at 0, 0 would
        // stretch the union to the origin.
        if (empty())
            return other;
        if (other.empty())
            return *this;
        const int left = std::min(x, other.x);
        const int top = std::min(y, other.y);
        return {left, top, std::max(right(), other.right()) - left,
                std::max(bottom(), other.bottom()) - top};
    }

    // The smallest pixel rectangle that covers a rectangle in canvas units.
    static PixelRect covering(const Rect& rect) {
        // Rounds the edges, not the size: x 1.2 with width 2.5 ends at 3.7, so it covers 1 to 4, a
        // width of 3. Floor also takes -0.5 to -1, where a bare cast would give 0.
        const int left = static_cast<int>(std::floor(rect.x));
        const int top = static_cast<int>(std::floor(rect.y));
        const int right = static_cast<int>(std::ceil(rect.right()));
        const int bottom = static_cast<int>(std::ceil(rect.bottom()));
        return {left, top, right - left, bottom - top};
    }

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

}  // namespace pomi::engine2d
