/*
 * Decides from two snapshots and the behaviour time whether two pets meet; it keeps no state, so
 * the caller must store the new meeting time itself.
 */
#include "engine/scene/PetMeeting.h"

#include <cmath>

namespace pomi::engine {

namespace {

constexpr double kSameFloor = 4;  // canvas units between the two anchors' heights

bool paused(const MeetingPet& pet, double nowMs) {
    return pet.lastMeetingMs >= 0 && nowMs - pet.lastMeetingMs < kMeetingPauseMs;
}

}  // namespace

bool areMeeting(const MeetingPet& a, const MeetingPet& b, double nowMs) {
    if (!a.walking || !b.walking || a.monitor.empty() || a.monitor != b.monitor)
        return false;
    if (std::abs(a.y - b.y) > kSameFloor || paused(a, nowMs) || paused(b, nowMs))
        return false;
    if (std::abs(a.x - b.x) > a.halfWidth + b.halfWidth)
        return false;
    // At equal x, a counts as the left one, so the order of the arguments then matters.
    const MeetingPet& left = a.x <= b.x ? a : b;
    const MeetingPet& right = a.x <= b.x ? b : a;
    return left.velocityX > 0 && right.velocityX < 0;
}

}  // namespace pomi::engine
