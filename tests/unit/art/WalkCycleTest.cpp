#include "art/Clips.h"
#include "art/KeyPoses.h"

#include <array>

#include <gtest/gtest.h>

namespace pomi::art {
namespace {

// The pet moves 0.31 of its 256 px width per walk cycle; a paw on the floor must slide back
// by exactly that much per cycle or the pet seems to skate.
TEST(WalkCycle, PawsOnTheFloorKeepPaceWithTheBody) {
    constexpr double perFrame = 0.31 * 256 / kWalkFrames;
    const auto paws = [](const Pose& p) {
        return std::array<Leg, 4>{p.nearFront, p.farFront, p.nearHind, p.farHind};
    };
    const char* names[] = {"near front", "far front", "near hind", "far hind"};
    for (int frame = 0; frame < kWalkFrames; ++frame) {
        const auto now = paws(walkFrame(frame));
        const auto next = paws(walkFrame((frame + 1) % kWalkFrames));
        for (std::size_t leg = 0; leg < 4; ++leg) {
            const bool grounded = now[leg].foot.y() + now[leg].pawRy == kGround &&
                                  next[leg].foot.y() + next[leg].pawRy == kGround;
            if (!grounded) {
                continue;
            }
            SCOPED_TRACE(testing::Message() << names[leg] << " paw, frame " << frame);
            EXPECT_NEAR(next[leg].foot.x() - now[leg].foot.x(), -perFrame, 1e-9);
        }
    }
}

TEST(WalkCycle, TwoPawsAlwaysOnTheFloor) {
    for (int frame = 0; frame < kWalkFrames; ++frame) {
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        const Pose p = walkFrame(frame);
        int grounded = 0;
        for (const Leg& leg : {p.nearFront, p.farFront, p.nearHind, p.farHind}) {
            grounded += leg.foot.y() + leg.pawRy == kGround ? 1 : 0;
        }
        EXPECT_GE(grounded, 2);
    }
}

}  // namespace
}  // namespace pomi::art
