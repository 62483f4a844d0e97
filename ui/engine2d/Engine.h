#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine2d/AnimationStore.h"
#include "engine2d/DrawList.h"
#include "engine2d/FrameTimer.h"
#include "engine2d/Geometry.h"
#include "engine2d/ImageDecoder.h"
#include "engine2d/Loader.h"
#include "engine2d/PhysicsWorld.h"
#include "engine2d/PointerInput.h"
#include "engine2d/RandomSource.h"
#include "engine2d/Scene.h"
#include "engine2d/Sprite.h"
#include "engine2d/TextureStore.h"
#include "engine2d/WallClock.h"

namespace pomi::engine2d {

struct EngineDef {
    Vec2 canvasSize{1920, 1080};  // canvas units
    WorldDef physics;
    FrameTimerDef timing;
    LoaderDef loading;
};

// One engine instance: stores, loader, physics, pointer input and the sprites of one scene.
// Single-threaded: every call comes from the owner's thread, which hands in frame times.
class Engine {
public:
    Engine(EngineDef def, const ImageDecoder& decoder, RandomSource& random, WallClock& wallClock);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Runs the scene's preload now and its create once the preloaded pictures are in.
    void start(Scene& scene);
    // One frame at the caller's frame time.
    void step(double nowMs);

    Sprite& addSprite(Vec2 position, std::string_view textureKey, int frame = 0);
    // Leaves the scene at once; the object is freed between frames, never under a handler.
    void destroySprite(Sprite& sprite);
    // Plays the animation under the key; false when there is none or nothing started.
    bool play(Sprite& sprite, std::string_view animationKey, const PlayOptions& options = {});
    const std::vector<std::unique_ptr<Sprite>>& sprites() const { return m_sprites; }

    Vec2 canvasSize() const { return m_def.canvasSize; }
    TextureStore& textures() { return m_textures; }
    AnimationStore& animations() { return m_animations; }
    Loader& loader() { return m_loader; }
    PhysicsWorld& physics() { return m_physics; }
    PointerInput& input() { return m_input; }
    const DrawList& drawList() const { return m_drawList; }
    RandomSource& random() { return m_random; }
    const WallClock& wallClock() const { return m_wallClock; }

private:
    enum class Phase { Idle, Preloading, Running };

    void removeDestroyed();

    EngineDef m_def;
    RandomSource& m_random;
    WallClock& m_wallClock;
    TextureStore m_textures;
    AnimationStore m_animations{m_textures};
    Loader m_loader;
    PhysicsWorld m_physics;
    FrameTimer m_timer;
    double m_beatMs = 0;  // frame time handed to the animations so far, ms
    std::vector<std::unique_ptr<Sprite>> m_sprites;
    PointerInput m_input{m_sprites};
    DrawList m_drawList;
    Scene* m_scene = nullptr;
    Phase m_phase = Phase::Idle;
    bool m_anyDestroyed = false;
};

}  // namespace pomi::engine2d
