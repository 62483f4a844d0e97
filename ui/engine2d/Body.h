#pragma once

#include <cstdint>
#include <vector>

#include "engine2d/Geometry.h"

namespace pomi::engine2d {

struct BodyDef {
    bool allowGravity = true;      // world and extra gravity act on the body
    Vec2 gravity{0, 0};            // extra gravity on this body, canvas units per s²
    Vec2 maxVelocity{1000, 2000};  // speed limit per axis, canvas units per s
};

// An axis-aligned box that moves its sprite. Its size is the sprite's first picture
// times the sprite's scale; no drag, no friction, no bounce.
class Body {
public:
    Body(const BodyDef& def, double sourceWidth, double sourceHeight)
        : m_allowGravity(def.allowGravity),
          m_gravity(def.gravity),
          m_maxVelocity(def.maxVelocity),
          m_sourceWidth(sourceWidth),
          m_sourceHeight(sourceHeight) {
        m_touching.reserve(8);
        m_touchingNow.reserve(8);
    }

    Vec2 velocity() const { return m_velocity; }
    void setVelocity(Vec2 velocity) { m_velocity = velocity; }
    void setVelocityX(double x) { m_velocity.x = x; }
    void setVelocityY(double y) { m_velocity.y = y; }

    bool allowGravity() const { return m_allowGravity; }
    void setAllowGravity(bool on) { m_allowGravity = on; }
    Vec2 gravity() const { return m_gravity; }
    void setGravity(Vec2 gravity) { m_gravity = gravity; }
    Vec2 maxVelocity() const { return m_maxVelocity; }

    // A disabled body is left alone by physics.
    bool enabled() const { return m_enabled; }
    void setEnabled(bool on) { m_enabled = on; }

    double sourceWidth() const { return m_sourceWidth; }
    double sourceHeight() const { return m_sourceHeight; }

private:
    friend class PhysicsWorld;

    Vec2 m_velocity;
    bool m_allowGravity;
    Vec2 m_gravity;
    Vec2 m_maxVelocity;
    bool m_enabled = true;
    double m_sourceWidth;
    double m_sourceHeight;
    // Static bodies touched from above in the last step and in the current one.
    std::vector<std::uint32_t> m_touching;
    std::vector<std::uint32_t> m_touchingNow;
};

}  // namespace pomi::engine2d
