#pragma once

#include <cstdint>

#include "engine/frames/FramePacer.h"
#include "engine/scene/Pets.h"
#include "engine2d/Engine.h"

namespace pomi::engine {

// Frames from the last one the pacer ran to the next in which a picture, a sprite's place
// or the pets' behaviour can change: what the overlay sleeps until.
std::int64_t framesUntilSomethingChanges(engine2d::Engine& engine, const Pets& scene,
                                         const FramePacer& pacer, double nowMs);

}  // namespace pomi::engine
