#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine2d/AnimationPlayer.h"
#include "engine2d/Body.h"
#include "engine2d/Geometry.h"
#include "engine2d/Texture.h"

namespace pomi::engine2d {

// What the draw list last painted for a sprite.
struct DrawnState {
    const PackedPicture* picture = nullptr;
    Rect target;
    bool mirrored = false;
    PixelRect pixels;
};

// A picture on the canvas. Its position is its anchor, the middle of the bottom edge;
// a negative horizontal scale mirrors it.
class Sprite {
public:
    using AnimationCompleteHandler = std::function<void(Sprite&, const Animation&)>;

    Sprite(Vec2 position, const Texture& texture, int frame);

    Vec2 position() const { return m_position; }
    void setPosition(Vec2 position) { m_position = position; }
    Vec2 scale() const { return m_scale; }
    void setScale(Vec2 scale) { m_scale = scale; }
    bool mirrored() const { return m_scale.x < 0; }

    bool visible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    // Interactive sprites take part in pointer hit tests; draggable ones can be dragged.
    bool interactive() const { return m_interactive; }
    void setInteractive(bool on) { m_interactive = on; }
    bool draggable() const { return m_draggable; }
    void setDraggable(bool on) { m_draggable = on; }

    const Texture& texture() const { return *m_texture; }
    int frameIndex() const { return m_frame; }
    const Frame& frame() const { return m_texture->frame(m_frame); }
    // A frame number the texture lacks shows frame 0.
    void setTexture(const Texture& texture, int frame);

    // The full frame as drawn: frame size times |scale|, anchored at the position.
    Rect drawnRect() const;

    // Animation. Playing sets the first frame at once.
    bool play(const Animation& animation, const PlayOptions& options = {});
    AnimationPlayer& animation() { return m_player; }
    // The time all animations have been moved on by, kept by the engine: animations
    // started from here keep its beat (see AnimationPlayer::play).
    void setBeat(const double* beatMs) { m_beat = beatMs; }
    const AnimationPlayer& animation() const { return m_player; }
    void setAnimationCompleteHandler(AnimationCompleteHandler handler) {
        m_onComplete = std::move(handler);
    }
    void updateAnimation(double deltaMs);

    // Physics. The body takes the size of the current frame.
    Body& enableBody(const BodyDef& def = {});
    Body* body() { return m_body ? &*m_body : nullptr; }
    const Body* body() const { return m_body ? &*m_body : nullptr; }
    Rect bodyRect() const;

    // Bookkeeping of the draw list.
    DrawnState& drawn() { return m_drawn; }
    bool destroyed() const { return m_destroyed; }
    void markDestroyed() { m_destroyed = true; }

private:
    void showCurrentAnimationFrame();

    Vec2 m_position;
    Vec2 m_scale{1, 1};
    const Texture* m_texture;
    int m_frame = 0;
    bool m_visible = true;
    bool m_interactive = false;
    bool m_draggable = false;
    bool m_destroyed = false;
    AnimationPlayer m_player;
    const double* m_beat = nullptr;
    AnimationCompleteHandler m_onComplete;
    std::optional<Body> m_body;
    DrawnState m_drawn;
};

}  // namespace pomi::engine2d
