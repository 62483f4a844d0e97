#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

namespace pomi::engine {

// What a sprite needs of the next frames.
struct SpriteOutlook {
    bool falls = false;  // moves up or down, or gravity pulls it: every frame is drawn
    bool walks = false;  // moves sideways
    std::optional<std::int64_t> framesUntilPicture;  // until its picture changes; none: never
};

// A walking sprite is drawn at least every third frame, 20 times a second.
constexpr std::int64_t kWalkingFramesAtMost = 3;
// How late a behaviour tick may run to share a wake with the picture change after it. The
// frames between still run in order, each with its own time, so the tick's results are the
// same; what it changes shows at most this many frames (33 ms) later.
constexpr std::int64_t kTickLateFrames = 2;

// The next wake, from what each sprite needs of the frames to come.
class WakePlan {
public:
    void add(const SpriteOutlook& sprite) {
        m_falls = m_falls || sprite.falls;
        std::int64_t own = sprite.framesUntilPicture.value_or(m_shown);
        if (sprite.walks)
            own = std::min(own, kWalkingFramesAtMost);
        m_shown = std::min(m_shown, own);
    }

    // Frames from the last one run to the next wake: the first frame in which a picture
    // changes or a walking sprite is due to be drawn where it has got to, and the
    // behaviour tick `framesUntilTick` away, unless it comes shortly before such a frame
    // and runs with it.
    std::int64_t framesUntilWake(std::int64_t framesUntilTick) const {
        if (m_falls)
            return 1;
        if (m_shown > framesUntilTick && m_shown - framesUntilTick <= kTickLateFrames)
            return m_shown;
        return std::min(m_shown, framesUntilTick);
    }

private:
    bool m_falls = false;
    std::int64_t m_shown = std::numeric_limits<std::int64_t>::max();
};

}  // namespace pomi::engine
