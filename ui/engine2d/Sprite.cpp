#include "engine2d/Sprite.h"

#include <cmath>

namespace pomi::engine2d {

Sprite::Sprite(Vec2 position, const Texture& texture, int frame)
    : m_position(position), m_texture(&texture) {
    setTexture(texture, frame);
}

void Sprite::setTexture(const Texture& texture, int frame) {
    m_texture = &texture;
    m_frame = texture.hasFrame(frame) ? frame : 0;
}

Rect Sprite::drawnRect() const {
    const Frame& current = frame();
    const double width = current.width * std::abs(m_scale.x);
    const double height = current.height * std::abs(m_scale.y);
    return {m_position.x - width / 2, m_position.y - height, width, height};
}

bool Sprite::play(const Animation& animation, const PlayOptions& options) {
    if (!m_player.play(animation, options, m_beat ? std::optional<double>(*m_beat) : std::nullopt))
        return false;
    showCurrentAnimationFrame();
    return true;
}

void Sprite::updateAnimation(double deltaMs) {
    const bool completed = m_player.update(deltaMs);
    // Shown before the handler runs, so a texture or animation the handler sets is not overwritten
    // here.
    showCurrentAnimationFrame();
    if (completed && m_onComplete)
        m_onComplete(*this, *m_player.current());
}

void Sprite::showCurrentAnimationFrame() {
    // When nothing is playing, a texture set by hand stays.
    if (const AnimationFrame* shown = m_player.currentFrame(); shown && m_player.isPlaying()) {
        setTexture(*shown->texture, shown->frame);
    }
}

Body& Sprite::enableBody(const BodyDef& def) {
    const Frame& current = frame();
    m_body.emplace(def, current.width, current.height);
    return *m_body;
}

// Without a body this is an empty rectangle at the anchor.
Rect Sprite::bodyRect() const {
    const double width = m_body ? m_body->sourceWidth() * std::abs(m_scale.x) : 0;
    const double height = m_body ? m_body->sourceHeight() * std::abs(m_scale.y) : 0;
    return {m_position.x - width / 2, m_position.y - height, width, height};
}

}  // namespace pomi::engine2d
