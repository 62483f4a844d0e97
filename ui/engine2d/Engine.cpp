/*
 * Drives one scene frame by frame. Starting it runs the scene's preload and the loader; each step
 * then polls the loader, and the first step that finds it idle creates the scene and goes straight
 * on to run it. A running step moves animations, then physics, then the scene's own update, and
 * ends by rebuilding the draw list. Destroyed sprites are only marked, and freed at the start or
 * end of a step.
 */
#include "engine2d/Engine.h"

namespace pomi::engine2d {

Engine::Engine(EngineDef def, const ImageDecoder& decoder, RandomSource& random,
               WallClock& wallClock)
    : m_def(def),
      m_random(random),
      m_wallClock(wallClock),
      m_loader(m_textures, decoder, def.loading),
      m_physics(def.physics),
      m_timer(def.timing) {}

void Engine::start(Scene& scene) {
    m_scene = &scene;
    m_phase = Phase::Preloading;
    scene.preload(*this);
    m_loader.start();
}

void Engine::step(double nowMs) {
    const double deltaMs = m_timer.tick(nowMs);
    removeDestroyed();
    m_loader.poll();
    if (m_phase == Phase::Preloading && !m_loader.isLoading()) {
        m_phase = Phase::Running;
        m_scene->create(*this);
    }
    if (m_phase == Phase::Running) {
        // Advanced before the animations, so one started from a handler in this step aligns with
        // players already moved on by this delta.
        m_beatMs += deltaMs;
        // Index loops: handlers may add sprites while these run.
        for (std::size_t i = 0; i < m_sprites.size(); ++i) {
            if (!m_sprites[i]->destroyed())
                m_sprites[i]->updateAnimation(deltaMs);
        }
        m_physics.advance(deltaMs, m_sprites);
        m_input.endFrame();
        m_scene->update(*this, nowMs, deltaMs);
    }
    removeDestroyed();
    // Comes after the removal, so the list is built from live sprites only.
    m_drawList.update(m_sprites);
}

Sprite& Engine::addSprite(Vec2 position, std::string_view textureKey, int frame) {
    m_sprites.push_back(
        std::make_unique<Sprite>(position, m_textures.getOrMissing(textureKey), frame));
    // The sprite keeps a pointer into this engine, which therefore must not move.
    m_sprites.back()->setBeat(&m_beatMs);
    // The reference survives growth of the vector, which moves only the owning pointers.
    return *m_sprites.back();
}

void Engine::destroySprite(Sprite& sprite) {
    if (sprite.destroyed())
        return;
    sprite.markDestroyed();
    m_input.forget(sprite);
    // Must happen while the sprite still exists, since its last picture has to be repainted.
    m_drawList.erase(sprite);
    m_anyDestroyed = true;
}

bool Engine::play(Sprite& sprite, std::string_view animationKey, const PlayOptions& options) {
    const Animation* animation = m_animations.find(animationKey);
    return animation && sprite.play(*animation, options);
}

void Engine::removeDestroyed() {
    if (!m_anyDestroyed)
        return;
    std::erase_if(m_sprites,
                  [](const std::unique_ptr<Sprite>& sprite) { return sprite->destroyed(); });
    m_anyDestroyed = false;
}

}  // namespace pomi::engine2d
