#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/OverlaySurface.h"

namespace pomi::platform {

// An overlay surface for tests: one area, whose pixels it keeps as a compositor would
// show them (every present clears the area and has the painter draw what is shown), and
// whose pointer a test moves.
class FakeOverlaySurface final : public OverlaySurface {
public:
    explicit FakeOverlaySurface(Rect area);

    bool visible() const { return m_visible; }
    // Where the pointer reaches the overlay: nullopt for everywhere.
    const std::optional<std::vector<Rect>>& inputRegion() const { return m_inputRegion; }
    // What the area shows at a point of the Desktop's coordinates; 0 where nothing is.
    std::uint32_t pixelAt(Point point) const;
    int presents() const { return m_presents; }
    // Pixels the painter drew outside the bounds it answered for them.
    int strayPixels() const { return m_strayPixels; }

    // The pointer does this over the overlay.
    void sendPointer(const OverlayPointerEvent& event);

    std::vector<Rect> areas() const override;
    void setVisible(bool visible) override;
    void setPainter(Painter painter) override;
    void present(const std::vector<Rect>& shown) override;
    void setInputRegion(const std::optional<std::vector<Rect>>& region) override;
    void setPointerListener(std::function<void(const OverlayPointerEvent&)> listener) override;
    void setAreasListener(std::function<void()> /*listener*/) override {}  // its area stays
    int eventDescriptor() const override { return -1; }
    bool dispatchEvents() override { return true; }

private:
    void countStrayPixels(const Rect& drawn, std::int32_t left, std::int32_t top,
                          std::int32_t right, std::int32_t bottom);

    Rect m_area;
    std::vector<std::uint32_t> m_pixels;
    bool m_visible = false;
    int m_presents = 0;
    int m_strayPixels = 0;
    std::optional<std::vector<Rect>> m_inputRegion;
    Painter m_painter;
    std::function<void(const OverlayPointerEvent&)> m_pointerListener;
};

}  // namespace pomi::platform
