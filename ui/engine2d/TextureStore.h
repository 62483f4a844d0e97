#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine2d/Texture.h"

namespace pomi::engine2d {

// Textures by key, plus the placeholder drawn for a key that has no texture.
class TextureStore {
public:
    TextureStore();

    // Adds a texture, or gives an existing one new frames (a reload at another scale).
    const Texture& add(const std::string& key, std::shared_ptr<const FrameSet> frames);

    bool exists(std::string_view key) const;
    const Texture* find(std::string_view key) const;
    // The texture under the key, or the placeholder when there is none.
    const Texture& getOrMissing(std::string_view key) const;

    // The frame numbers from first to last, both included, that the texture has.
    std::vector<int> frameRange(std::string_view key, int first, int last) const;

    // Bytes held by the pixels of all textures; frames shared by several keys count once.
    std::size_t pixelBytes() const;

private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const {
            return std::hash<std::string_view>{}(key);
        }
    };

    Texture m_missing;
    std::unordered_map<std::string, std::unique_ptr<Texture>, KeyHash, std::equal_to<>> m_textures;
};

}  // namespace pomi::engine2d
