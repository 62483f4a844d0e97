#pragma once

namespace pomi::engine2d {

class Engine;

// The game logic an engine runs. preload queues pictures; create runs once they are
// loaded; update runs every frame after physics.
class Scene {
public:
    virtual ~Scene() = default;
    virtual void preload(Engine& engine) = 0;
    virtual void create(Engine& engine) = 0;
    virtual void update(Engine& engine, double timeMs, double deltaMs) = 0;
};

}  // namespace pomi::engine2d
