#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine2d/Animation.h"
#include "engine2d/TextureStore.h"

namespace pomi::engine2d {

// Animations by key. A key is made once and never replaced.
class AnimationStore {
public:
    explicit AnimationStore(const TextureStore& textures) : m_textures(textures) {}

    // Makes the animation from the frames that exist; false when the key is taken.
    bool create(const AnimationDef& def);
    bool exists(std::string_view key) const;
    const Animation* find(std::string_view key) const;

private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const {
            return std::hash<std::string_view>{}(key);
        }
    };

    const TextureStore& m_textures;
    std::unordered_map<std::string, std::unique_ptr<Animation>, KeyHash, std::equal_to<>>
        m_animations;
};

}  // namespace pomi::engine2d
