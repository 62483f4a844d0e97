#pragma once

#include "art/Pose.h"

namespace pomi::art {

// Bottom of the paws in a 256 high picture: the outline below them ends on the last row.
inline constexpr double kGround = 251.5;

// The held poses every animation starts from or comes to rest in. All but the fall pose are
// drawn for a 256 x 256 picture; the fall pose for 256 x 300.
Pose sittingPose();
Pose standingPose();             // on four paws, square, ready to walk
Pose walkingPose(double phase);  // one walk cycle for phase 0..1, moving right
Pose crouchingPose();            // halfway from standing to sitting
Pose lyingPose();                // belly down, head up
Pose sleepingPose();             // curled up, eyes shut, a "z" above
Pose fallingPose();
Pose portraitPose();  // head only, larger, for the icon

}  // namespace pomi::art
