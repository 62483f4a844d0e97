/*
 * Moves sprites that have an enabled body in fixed time steps and pushes them out of static
 * rectangles. advance turns frame time into whole steps; a step updates a sprite's velocity, then
 * its position, then calls collide before the next sprite moves. collide uses the body's rectangle
 * from before the move to choose the face that stops it, and keeps the touched ids on the body so
 * that a landing is reported once.
 */
#include "engine2d/PhysicsWorld.h"

#include <algorithm>

namespace pomi::engine2d {

namespace {

// How far a body may already reach into a static body and still count as coming from
// that side; absorbs rounding.
constexpr double overlapBias = 4;

bool overlaps(const Rect& a, const Rect& b) {
    return a.x < b.right() && a.right() > b.x && a.y < b.bottom() && a.bottom() > b.y;
}

}  // namespace

// Ids count up and are not taken over from removed bodies, so an id still remembered as touched
// cannot match a newer body.
std::uint32_t PhysicsWorld::addStaticBody(Rect rect, StaticFaces faces) {
    const std::uint32_t id = m_nextStaticId++;
    m_statics.push_back({id, rect, faces});
    return id;
}

void PhysicsWorld::removeStaticBody(std::uint32_t id) {
    std::erase_if(m_statics, [id](const StaticBody& body) { return body.id == id; });
}

void PhysicsWorld::advance(double deltaMs, std::span<const std::unique_ptr<Sprite>> sprites) {
    const double stepMs = m_def.stepSeconds * 1000;
    // The tolerance keeps rounding from eating a step when frames add up to whole steps.
    constexpr double toleranceMs = 1e-9;
    // With steps of 16.67 ms, a 40 ms frame runs two and carries about 6.67 ms into the next call.
    m_carriedMs += deltaMs;
    while (m_carriedMs >= stepMs - toleranceMs) {
        m_carriedMs -= stepMs;
        step(sprites);
    }
}

void PhysicsWorld::step(std::span<const std::unique_ptr<Sprite>> sprites) {
    const double dt = m_def.stepSeconds;
    for (const auto& sprite : sprites) {
        Body* body = sprite->body();
        if (!body || !body->enabled() || sprite->destroyed())
            continue;

        Vec2 velocity = body->velocity();
        if (body->allowGravity()) {
            velocity.x += (m_def.gravity.x + body->gravity().x) * dt;
            velocity.y += (m_def.gravity.y + body->gravity().y) * dt;
        }
        velocity.x = std::clamp(velocity.x, -body->maxVelocity().x, body->maxVelocity().x);
        velocity.y = std::clamp(velocity.y, -body->maxVelocity().y, body->maxVelocity().y);
        body->setVelocity(velocity);

        // Must be read before the sprite moves: collide tells from it which side the body came
        // from.
        const Rect before = sprite->bodyRect();
        const Vec2 position = sprite->position();
        sprite->setPosition({position.x + velocity.x * dt, position.y + velocity.y * dt});
        collide(*sprite, *body, before);
    }
}

void PhysicsWorld::collide(Sprite& sprite, Body& body, const Rect& before) {
    body.m_touchingNow.clear();
    for (const StaticBody& wall : m_statics) {
        // Read afresh for each wall, as an earlier one may have moved the sprite.
        const Rect now = sprite.bodyRect();
        if (!overlaps(now, wall.rect))
            continue;
        Vec2 position = sprite.position();
        Vec2 velocity = body.velocity();
        // For a wall top at 100, a bottom edge that was at 103 still counts as coming from above,
        // one at 105 does not. Top and bottom are tested before the sides, so they win at corners.
        if (before.bottom() <= wall.rect.y + overlapBias) {
            position.y = wall.rect.y;
            velocity.y = std::min(velocity.y, 0.0);
            body.m_touchingNow.push_back(wall.id);
        } else if (before.y >= wall.rect.bottom() - overlapBias) {
            // The position is the bottom edge, so the height is added to put the body's top at the
            // wall's underside.
            position.y = wall.rect.bottom() + now.height;
            velocity.y = std::max(velocity.y, 0.0);
        } else if (wall.faces == StaticFaces::topAndBottom) {
            continue;
        } else if (before.right() <= wall.rect.x + overlapBias) {
            position.x = wall.rect.x - now.width / 2;
            velocity.x = std::min(velocity.x, 0.0);
        } else if (before.x >= wall.rect.right() - overlapBias) {
            position.x = wall.rect.right() + now.width / 2;
            velocity.x = std::max(velocity.x, 0.0);
        } else {
            continue;  // already inside: left for the bounds rules to sort out
        }
        sprite.setPosition(position);
        body.setVelocity(velocity);
    }
    // After the swap m_touching holds this step's contacts and m_touchingNow the previous step's.
    // It happens without a handler too, so one set later does not hear of old landings.
    body.m_touching.swap(body.m_touchingNow);
    if (!m_onTouchFromAbove)
        return;
    for (const std::uint32_t id : body.m_touching) {
        if (std::find(body.m_touchingNow.begin(), body.m_touchingNow.end(), id) !=
            body.m_touchingNow.end()) {
            continue;  // still resting there from the last step
        }
        const auto wall = std::find_if(m_statics.begin(), m_statics.end(),
                                       [id](const StaticBody& b) { return b.id == id; });
        // An earlier handler call in this loop may have removed it.
        if (wall == m_statics.end())
            continue;
        const StaticBody touched = *wall;  // the handler may change the static bodies
        m_onTouchFromAbove(sprite, touched);
    }
}

}  // namespace pomi::engine2d
