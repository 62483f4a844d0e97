/*
 * Works out how long the overlay can sleep, in frames. Each sprite is reduced to a SpriteOutlook
 * and added to a WakePlan, which then weighs them against the next behaviour tick that can have an
 * effect.
 */
#include "engine/frames/FramesUntilChange.h"

#include <algorithm>
#include <cmath>

#include "engine/frames/WakePlan.h"
#include "engine/scene/SceneConstants.h"

namespace pomi::engine {

namespace {

// Rounds up, so the wake is not too early, and gives at least 1. The 1e-9 absorbs floating-point
// error: 50 ms stays 3 frames even if the division lands a hair above 3.
std::int64_t framesFor(double ms) {
    return std::max<std::int64_t>(
        1, static_cast<std::int64_t>(std::ceil(ms / FramePacer::kFrameMs - 1e-9)));
}

}  // namespace

std::int64_t framesUntilSomethingChanges(engine2d::Engine& engine, const Pets& scene,
                                         const FramePacer& pacer, double nowMs) {
    if (engine.loader().isLoading() || engine.input().dragged() != nullptr)
        return 1;
    // Ticks that can change nothing are run late, with the first frame that can.
    const std::int64_t untilTick = framesFor(UPDATE_DELAY - scene.msSinceBehaviourTick());
    const std::int64_t betweenTicks = framesFor(UPDATE_DELAY);
    // Whole ticks to skip. With a tick due in 4 frames, 6 frames between ticks and 2 put off, the
    // plan below gets 4 + 2 * 6 = 16.
    const std::int64_t ticksPutOff =
        scene.ticksWithoutEffect(pacer.msUntilFrame(nowMs, untilTick),
                                 static_cast<double>(betweenTicks) * FramePacer::kFrameMs);
    WakePlan plan;
    for (const auto& sprite : engine.sprites()) {
        SpriteOutlook outlook;
        // Without an enabled body a sprite can only ask for a wake through its animation.
        if (const engine2d::Body* body = sprite->body(); body && body->enabled()) {
            const engine2d::Vec2 velocity = body->velocity();
            outlook.falls = body->allowGravity() || velocity.y != 0;
            outlook.walks = velocity.x != 0;
        }
        if (const auto ms = sprite->animation().msUntilPictureChanges())
            outlook.framesUntilPicture = framesFor(*ms);
        plan.add(outlook);
    }
    return plan.framesUntilWake(untilTick + ticksPutOff * betweenTicks);
}

}  // namespace pomi::engine
