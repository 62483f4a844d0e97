#pragma once

#include <memory>
#include <vector>

#include "engine2d/Geometry.h"
#include "engine2d/Sprite.h"

namespace pomi::engine2d {

enum class PointerButton { Primary, Middle, Secondary };

struct PointerPress {
    Vec2 position;  // canvas units
    PointerButton button = PointerButton::Primary;
    Sprite* target = nullptr;  // topmost interactive sprite under a visible pixel, if any
};

// What the scene hears of the pointer. Drags start at once on a primary press on a
// draggable sprite, without a distance or time threshold.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void onPress(const PointerPress& press) = 0;
    virtual void onDragStart(Sprite& sprite) = 0;
    // dragPosition: the pointer minus the offset between pointer and anchor at the press.
    virtual void onDrag(Sprite& sprite, Vec2 dragPosition) = 0;
    virtual void onDragEnd(Sprite& sprite) = 0;
};

// Pointer events in canvas units, the pixel-exact hit test, drags, and the pointer's
// trailing point and motion vector.
class PointerInput {
public:
    // How far the trailing point moves towards the pointer per step: the smooth-step of 0.2.
    static constexpr double trailFactor = 0.2 * 0.2 * (3 - 2 * 0.2);
    // Closer than this on an axis, the trailing point snaps onto the pointer.
    static constexpr double snapDistance = 0.1;

    explicit PointerInput(const std::vector<std::unique_ptr<Sprite>>& sprites)
        : m_sprites(sprites) {}

    void setHandler(PointerHandler* handler) { m_handler = handler; }

    void press(Vec2 position, PointerButton button);
    void move(Vec2 position);
    void release(Vec2 position, PointerButton button);
    // Once per frame: without a pointer event since the last call, the trailing point
    // still catches up one step.
    void endFrame();
    // A destroyed sprite no longer takes part in a drag.
    void forget(const Sprite& sprite);

    Vec2 position() const { return m_position; }
    Vec2 trailingPoint() const { return m_trailing; }
    // The pointer minus its trailing point, canvas units.
    Vec2 motion() const { return {m_position.x - m_trailing.x, m_position.y - m_trailing.y}; }
    Sprite* dragged() const { return m_dragged; }

    // The topmost interactive sprite with a visible pixel under the point.
    Sprite* topmostAt(Vec2 point) const;

private:
    void moveTo(Vec2 position);
    void trail();

    const std::vector<std::unique_ptr<Sprite>>& m_sprites;
    PointerHandler* m_handler = nullptr;
    Vec2 m_position;
    Vec2 m_trailing;
    bool m_eventThisFrame = false;
    Sprite* m_dragged = nullptr;
    Vec2 m_grip;  // pointer minus anchor at the press
};

}  // namespace pomi::engine2d
