#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace pomi::overlay {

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

// Frames from the last one run to the next wake: the first frame in which a picture
// changes or a walking sprite is due to be drawn where it has got to, and the behaviour
// tick `framesUntilTick` away, unless it comes shortly before such a frame and runs with it.
inline std::int64_t framesUntilWake(std::int64_t framesUntilTick,
                                    const std::vector<SpriteOutlook>& sprites) {
    std::int64_t shown = std::numeric_limits<std::int64_t>::max();
    for (const SpriteOutlook& sprite : sprites) {
        if (sprite.falls)
            return 1;
        std::int64_t own = sprite.framesUntilPicture.value_or(shown);
        if (sprite.walks)
            own = std::min(own, kWalkingFramesAtMost);
        shown = std::min(shown, own);
    }
    if (shown > framesUntilTick && shown - framesUntilTick <= kTickLateFrames)
        return shown;
    return std::min(shown, framesUntilTick);
}

}  // namespace pomi::overlay
