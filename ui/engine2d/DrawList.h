#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine2d/Geometry.h"
#include "engine2d/PackedPicture.h"
#include "engine2d/Sprite.h"

namespace pomi::engine2d {

struct DrawItem {
    const PackedPicture* picture = nullptr;
    Rect target;            // canvas units; the picture fills it
    bool mirrored = false;  // flip the picture horizontally within target
};

// What the view paints this frame, back to front, and the pixel rectangles that changed
// since the last frame. Nothing changed: no rectangles, nothing to repaint. The lists keep
// their memory from frame to frame.
class DrawList {
public:
    void update(std::span<const std::unique_ptr<Sprite>> sprites);
    // A sprite about to be destroyed: what it showed must be repainted.
    void erase(Sprite& sprite);

    const std::vector<DrawItem>& items() const { return m_items; }
    const std::vector<PixelRect>& changed() const { return m_changed; }

private:
    std::vector<DrawItem> m_items;
    std::vector<PixelRect> m_changed;
    std::vector<PixelRect> m_erased;
};

}  // namespace pomi::engine2d
