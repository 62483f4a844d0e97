/*
 * Builds animations from texture references and keeps them by key, resolving the textures once, at
 * creation.
 */
#include "engine2d/AnimationStore.h"

#include <vector>

namespace pomi::engine2d {

bool AnimationStore::create(const AnimationDef& def) {
    if (exists(def.key))
        return false;
    std::vector<AnimationFrame> frames;
    frames.reserve(def.frames.size());
    for (const AnimationFrameRef& ref : def.frames) {
        const Texture* texture = m_textures.find(ref.textureKey);
        // When every frame is missing, an empty animation is still stored and takes the key;
        // AnimationPlayer::play() refuses it.
        if (!texture || !texture->hasFrame(ref.frame))
            continue;
        frames.push_back({texture, ref.frame});
    }
    // The unique_ptr keeps the animation's address steady when the map rehashes, so pointers from
    // find() stay valid.
    m_animations.emplace(def.key, std::make_unique<Animation>(def.key, std::move(frames),
                                                              def.frameRate, def.repeat));
    return true;
}

bool AnimationStore::exists(std::string_view key) const {
    return m_animations.find(key) != m_animations.end();
}

const Animation* AnimationStore::find(std::string_view key) const {
    const auto it = m_animations.find(key);
    return it == m_animations.end() ? nullptr : it->second.get();
}

}  // namespace pomi::engine2d
