/*
 * Keeps each texture in a heap object of its own under its key, so a reference or pointer handed
 * out stays good while the map grows. Adding under a known key swaps the frames inside that same
 * object, and holders see the new ones. The lookups by key share one search and differ in what
 * they give for an unknown key: null, the placeholder or an empty list.
 */
#include "engine2d/TextureStore.h"

#include <algorithm>
#include <unordered_set>

namespace pomi::engine2d {

namespace {

// A 32 × 32 green outline: plainly a stand-in, easy to spot on any desktop.
std::shared_ptr<const FrameSet> missingPictureFrames() {
    constexpr int size = 32;
    constexpr std::size_t edge = size;
    constexpr std::uint32_t outline = 0xff00ff00;
    Frame frame;
    frame.width = size;
    frame.height = size;
    frame.scaledWidth = size;
    frame.scaledHeight = size;
    frame.kept = {0, 0, size, size};
    // Pixels start at zero, fully transparent, so only the outline shows.
    Picture picture{size, size, std::vector<std::uint32_t>(edge * edge, 0)};
    for (std::size_t i = 0; i < edge; ++i) {
        picture.pixels[i] = outline;
        picture.pixels[(edge - 1) * edge + i] = outline;
        picture.pixels[i * edge] = outline;
        picture.pixels[i * edge + edge - 1] = outline;
    }
    frame.picture = PackedPicture(picture);
    return std::make_shared<const FrameSet>(FrameSet{std::move(frame)});
}

}  // namespace

TextureStore::TextureStore() : m_missing("__missing", missingPictureFrames()) {}

const Texture& TextureStore::add(const std::string& key, std::shared_ptr<const FrameSet> frames) {
    const auto it = m_textures.find(key);
    if (it != m_textures.end()) {
        it->second->replaceFrames(std::move(frames));
        return *it->second;
    }
    auto texture = std::make_unique<Texture>(key, std::move(frames));
    const Texture& added = *texture;
    m_textures.emplace(key, std::move(texture));
    return added;
}

bool TextureStore::exists(std::string_view key) const {
    return m_textures.find(key) != m_textures.end();
}

const Texture* TextureStore::find(std::string_view key) const {
    const auto it = m_textures.find(key);
    return it == m_textures.end() ? nullptr : it->second.get();
}

const Texture& TextureStore::getOrMissing(std::string_view key) const {
    const Texture* texture = find(key);
    return texture ? *texture : m_missing;
}

std::vector<int> TextureStore::frameRange(std::string_view key, int first, int last) const {
    std::vector<int> numbers;
    const Texture* texture = find(key);
    if (!texture)
        return numbers;
    // Both ends are clamped to frames that exist: with 4 frames, -2 to 5 gives 0, 1, 2, 3. A last
    // below first gives an empty list.
    for (int n = std::max(first, 0); n <= last && n < texture->frameCount(); ++n) {
        numbers.push_back(n);
    }
    return numbers;
}

std::size_t TextureStore::pixelBytes() const {
    std::unordered_set<const FrameSet*> counted;
    std::size_t bytes = 0;
    for (const auto& entry : m_textures) {
        const FrameSet* frames = entry.second->frames().get();
        // The set goes by the address of the frame set, so equal pictures in separate sets still
        // count separately.
        if (!counted.insert(frames).second)
            continue;
        for (const Frame& frame : *frames)
            bytes += frame.picture.byteSize();
    }
    return bytes;
}

}  // namespace pomi::engine2d
