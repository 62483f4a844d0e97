#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine2d/Texture.h"

namespace pomi::engine2d {

struct AnimationFrameRef {
    std::string textureKey;
    int frame = 0;  // frame number within the texture
};

struct AnimationDef {
    std::string key;
    std::vector<AnimationFrameRef> frames;
    double frameRate = 24;  // frames per second
    int repeat = 0;         // runs after the first; -1 repeats forever
};

struct AnimationFrame {
    const Texture* texture = nullptr;
    int frame = 0;
};

// An animation whose frames all exist: frames of missing textures were left out when it
// was made.
class Animation {
public:
    Animation(std::string key, std::vector<AnimationFrame> frames, double frameRate, int repeat)
        : m_key(std::move(key)),
          m_frames(std::move(frames)),
          m_frameRate(frameRate),
          m_repeat(repeat) {}

    const std::string& key() const { return m_key; }
    const std::vector<AnimationFrame>& frames() const { return m_frames; }
    double frameRate() const { return m_frameRate; }
    int repeat() const { return m_repeat; }
    double frameDurationMs() const { return m_frameRate > 0 ? 1000.0 / m_frameRate : 0; }

private:
    std::string m_key;
    std::vector<AnimationFrame> m_frames;
    double m_frameRate;
    int m_repeat;
};

}  // namespace pomi::engine2d
