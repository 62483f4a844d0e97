/*
 * Turns pointer events into handler calls and keeps at most one drag going, from a primary press
 * on a draggable sprite to the primary release. Press, move and release first go through moveTo,
 * which records the position and moves the trailing point one step; endFrame takes that step in
 * frames without an event.
 */
#include "engine2d/PointerInput.h"

#include <cmath>
#include <utility>

#include "engine2d/HitTest.h"

namespace pomi::engine2d {

namespace {

// The factor is 0.104, so from 0 towards 100 the first step reaches 10.4. Without the snap the
// point would keep closing in by ever smaller steps.
double trailAxis(double trailing, double pointer) {
    const double moved = trailing + (pointer - trailing) * PointerInput::trailFactor;
    return std::abs(moved - pointer) < PointerInput::snapDistance ? pointer : moved;
}

}  // namespace

void PointerInput::press(Vec2 position, PointerButton button) {
    moveTo(position);
    Sprite* target = topmostAt(position);
    // Reported for any button, even with no sprite hit, and before a drag starts.
    if (m_handler)
        m_handler->onPress({position, button, target});
    if (button != PointerButton::Primary || m_dragged || !target || !target->draggable())
        return;
    m_dragged = target;
    m_grip = {position.x - target->position().x, position.y - target->position().y};
    if (m_handler)
        m_handler->onDragStart(*target);
}

void PointerInput::move(Vec2 position) {
    moveTo(position);
    if (m_dragged && m_handler) {
        m_handler->onDrag(*m_dragged, {position.x - m_grip.x, position.y - m_grip.y});
    }
}

void PointerInput::release(Vec2 position, PointerButton button) {
    moveTo(position);
    if (button != PointerButton::Primary || !m_dragged)
        return;
    // Cleared first, so dragged() is already null inside onDragEnd.
    Sprite* ended = std::exchange(m_dragged, nullptr);
    if (m_handler)
        m_handler->onDragEnd(*ended);
}

void PointerInput::endFrame() {
    if (!m_eventThisFrame)
        trail();
    m_eventThisFrame = false;
}

// Drops the drag without calling onDragEnd.
void PointerInput::forget(const Sprite& sprite) {
    if (m_dragged == &sprite)
        m_dragged = nullptr;
}

Sprite* PointerInput::topmostAt(Vec2 point) const {
    // Backwards, because later sprites in the list lie on top.
    for (auto it = m_sprites.rbegin(); it != m_sprites.rend(); ++it) {
        Sprite& sprite = **it;
        if (sprite.destroyed() || !sprite.visible() || !sprite.interactive())
            continue;
        if (hitsVisiblePixel(sprite, point))
            return &sprite;
    }
    return nullptr;
}

void PointerInput::moveTo(Vec2 position) {
    m_position = position;
    m_eventThisFrame = true;
    trail();
}

void PointerInput::trail() {
    if (m_trailing == m_position)
        return;
    m_trailing = {trailAxis(m_trailing.x, m_position.x), trailAxis(m_trailing.y, m_position.y)};
}

}  // namespace pomi::engine2d
