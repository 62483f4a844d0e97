#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine2d/Geometry.h"
#include "engine2d/Sprite.h"

namespace pomi::engine2d {

struct WorldDef {
    Vec2 gravity{0, 1000};          // canvas units per s², downwards positive
    double stepSeconds = 1.0 / 60;  // fixed step, s
};

// Which faces of a static body stop a body that moves into them.
enum class StaticFaces {
    all,
    // A floor: landed on from above and bumped from below, but a body that runs into its
    // side walks on, overlapping it, and whoever placed the floor decides where it stands.
    topAndBottom,
};

struct StaticBody {
    std::uint32_t id = 0;
    Rect rect;
    StaticFaces faces = StaticFaces::all;
};

// Arcade physics: axis-aligned bodies moved in fixed steps, kept out of static bodies.
class PhysicsWorld {
public:
    using TouchHandler = std::function<void(Sprite& sprite, const StaticBody& body)>;

    explicit PhysicsWorld(WorldDef def = {}) : m_def(def) {}

    std::uint32_t addStaticBody(Rect rect, StaticFaces faces = StaticFaces::all);
    void removeStaticBody(std::uint32_t id);

    // Told when a body comes down onto a static body; once per landing, however long the
    // body then rests there.
    void setTouchFromAboveHandler(TouchHandler handler) { m_onTouchFromAbove = std::move(handler); }

    // Runs as many fixed steps as the frame time allows; the rest carries over.
    void advance(double deltaMs, std::span<const std::unique_ptr<Sprite>> sprites);
    void step(std::span<const std::unique_ptr<Sprite>> sprites);

private:
    void collide(Sprite& sprite, Body& body, const Rect& before);

    WorldDef m_def;
    std::vector<StaticBody> m_statics;
    std::uint32_t m_nextStaticId = 1;
    double m_carriedMs = 0;
    TouchHandler m_onTouchFromAbove;
};

}  // namespace pomi::engine2d
