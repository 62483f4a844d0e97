/*
 * An overlay held in memory: one pixel buffer covers its single area, and present() clears it and
 * has the painter fill each rectangle. Afterwards the buffer can be read back by point, and pixels
 * drawn outside the bounds the painter reported are counted. Pointer events arrive only through
 * sendPointer, which hands them straight to the listener.
 */
#include "platform/fake/FakeOverlaySurface.h"

#include <algorithm>

namespace pomi::platform {

FakeOverlaySurface::FakeOverlaySurface(Rect area)
    : m_area(area), m_pixels(std::size_t{area.width} * area.height, 0) {}

std::uint32_t FakeOverlaySurface::pixelAt(Point point) const {
    // Widened to 64 bits so that subtracting a far-off origin cannot overflow. For an area at
    // (100, 0) that is 50 wide, point (103, 2) reads index 2 * 50 + 3 = 103.
    const std::int64_t x = std::int64_t{point.x} - m_area.x;
    const std::int64_t y = std::int64_t{point.y} - m_area.y;
    if (x < 0 || y < 0 || x >= m_area.width || y >= m_area.height) {
        // A point outside the area reads the same as a transparent pixel.
        return 0;
    }
    return m_pixels[static_cast<std::size_t>(y * m_area.width + x)];
}

void FakeOverlaySurface::sendPointer(const OverlayPointerEvent& event) {
    if (m_pointerListener) {
        m_pointerListener(event);
    }
}

std::vector<Rect> FakeOverlaySurface::areas() const {
    return {m_area};
}

void FakeOverlaySurface::setVisible(bool visible) {
    m_visible = visible;
    if (!visible) {
        // Hiding drops the picture, and showing again does not bring it back: the overlay stays
        // transparent until the next present().
        std::fill(m_pixels.begin(), m_pixels.end(), 0u);
    }
}

void FakeOverlaySurface::setPainter(Painter painter) {
    m_painter = std::move(painter);
}

void FakeOverlaySurface::present(const std::vector<Rect>& shown) {
    if (!m_visible) {
        return;
    }
    // Counts presents made while visible, even those with no rectangles or no painter.
    ++m_presents;
    std::fill(m_pixels.begin(), m_pixels.end(), 0u);
    for (const Rect& rect : shown) {
        // Clips the rectangle to the area: one at x 90 and 20 wide, in an area from 0 to 100,
        // leaves a clip 10 wide. Those wholly outside never reach the painter.
        const std::int32_t left = std::max(rect.x, m_area.x);
        const std::int32_t top = std::max(rect.y, m_area.y);
        const std::int32_t right =
            std::min<std::int32_t>(rect.x + static_cast<std::int32_t>(rect.width),
                                   m_area.x + static_cast<std::int32_t>(m_area.width));
        const std::int32_t bottom =
            std::min<std::int32_t>(rect.y + static_cast<std::int32_t>(rect.height),
                                   m_area.y + static_cast<std::int32_t>(m_area.height));
        if (right <= left || bottom <= top || !m_painter) {
            continue;
        }
        const Rect drawn =
            m_painter(OverlayPixels{m_pixels.data(), static_cast<int>(m_area.width * 4), m_area,
                                    Rect{left, top, static_cast<std::uint32_t>(right - left),
                                         static_cast<std::uint32_t>(bottom - top)}});
        countStrayPixels(drawn, left, top, right, bottom);
    }
}

// Pixels the painter drew outside the bounds it answered, which a real overlay would
// never clear again.
void FakeOverlaySurface::countStrayPixels(const Rect& drawn, std::int32_t left, std::int32_t top,
                                          std::int32_t right, std::int32_t bottom) {
    for (std::int32_t y = top; y < bottom; ++y) {
        for (std::int32_t x = left; x < right; ++x) {
            // The casts keep the comparison signed; with an unsigned sum, the negative coordinates
            // of a monitor left of the primary would compare as huge numbers.
            const bool inside = x >= drawn.x && y >= drawn.y &&
                                x < drawn.x + static_cast<std::int32_t>(drawn.width) &&
                                y < drawn.y + static_cast<std::int32_t>(drawn.height);
            // Empty bounds contain no point, so a painter that answers them must leave the whole
            // clip transparent.
            if (!inside && pixelAt({x, y}) != 0)
                ++m_strayPixels;
        }
    }
}

void FakeOverlaySurface::setInputRegion(const std::optional<std::vector<Rect>>& region) {
    m_inputRegion = region;
}

void FakeOverlaySurface::setPointerListener(
    std::function<void(const OverlayPointerEvent&)> listener) {
    m_pointerListener = std::move(listener);
}

}  // namespace pomi::platform
