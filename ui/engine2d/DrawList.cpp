/*
 * Rebuilds the list of pictures to draw and the rectangles that changed, by comparing each sprite
 * with the DrawnState the previous update left on it.
 */
#include "engine2d/DrawList.h"

#include "engine2d/PictureTarget.h"

namespace pomi::engine2d {

void DrawList::update(std::span<const std::unique_ptr<Sprite>> sprites) {
    m_items.clear();
    m_changed.clear();
    m_changed.insert(m_changed.end(), m_erased.begin(), m_erased.end());
    m_erased.clear();

    for (const auto& sprite : sprites) {
        if (sprite->destroyed())
            continue;
        DrawnState now;
        const PackedPicture& picture = sprite->frame().picture;
        if (sprite->visible() && !picture.empty()) {
            now.picture = &picture;
            now.target = pictureTarget(*sprite);
            now.mirrored = sprite->mirrored();
            now.pixels = PixelRect::covering(now.target);
            m_items.push_back({now.picture, now.target, now.mirrored});
        }
        // A sprite that is now hidden or has no picture compares as an empty state, so its old
        // pixels are marked as changed.
        DrawnState& before = sprite->drawn();
        if (before.picture != now.picture || before.target != now.target ||
            before.mirrored != now.mirrored) {
            const PixelRect dirty = before.pixels.united(now.pixels);
            if (!dirty.empty())
                m_changed.push_back(dirty);
        }
        before = now;
    }
}

// The sprite's last pixels wait in m_erased for the next update(), since its own drawn state is
// cleared here.
void DrawList::erase(Sprite& sprite) {
    if (!sprite.drawn().pixels.empty())
        m_erased.push_back(sprite.drawn().pixels);
    sprite.drawn() = {};
}

}  // namespace pomi::engine2d
