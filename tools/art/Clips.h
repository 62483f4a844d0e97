#pragma once

#include "art/Pose.h"

namespace pomi::art {

// Frame counts of the animations, played at 24 frames per second.
inline constexpr int kStandFrames = 27;
inline constexpr int kWalkFrames = 20;
inline constexpr int kWalkToSitFrames = 89;
inline constexpr int kWalkToSleepFrames = 65;
inline constexpr int kPettingFrames = 89;

// Sitting and breathing with a blink, an ear flick and a tail sway; loops seamlessly and its
// first frame is the plain sitting pose.
Pose standFrame(int frame);

// One seamless walk cycle.
Pose walkFrame(int frame);

// Stops, sits down, settles; ends on the plain sitting pose.
Pose walkToSitFrame(int frame);

// Stops, lies down, yawns and curls up; ends on the sleeping pose.
Pose walkToSleepFrame(int frame);

// A happy squint and wiggle; starts and ends on the plain sitting pose.
Pose pettingFrame(int frame);

}  // namespace pomi::art
