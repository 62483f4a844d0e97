#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine2d/Frame.h"

namespace pomi::engine2d {

// A picture or a sheet of frames under a key. The object stays put for the life of the
// store, so sprites and animations may point at it; a reload swaps its frames.
class Texture {
public:
    Texture(std::string key, std::shared_ptr<const FrameSet> frames)
        : m_key(std::move(key)), m_frames(std::move(frames)) {}

    const std::string& key() const { return m_key; }
    int frameCount() const { return static_cast<int>(m_frames->size()); }
    bool hasFrame(int index) const { return index >= 0 && index < frameCount(); }
    const Frame& frame(int index) const { return (*m_frames)[static_cast<std::size_t>(index)]; }
    const std::shared_ptr<const FrameSet>& frames() const { return m_frames; }

    void replaceFrames(std::shared_ptr<const FrameSet> frames) { m_frames = std::move(frames); }

private:
    std::string m_key;
    std::shared_ptr<const FrameSet> m_frames;
};

}  // namespace pomi::engine2d
