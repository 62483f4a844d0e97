/*
 * Holds the body layouts that the animations are built from, as coordinates in picture pixels with
 * y growing downwards. Sitting and standing are laid out in full, and the other poses start from
 * one of them, directly or through another pose, and replace what differs. A change to a base pose
 * therefore also reaches the poses built on it, wherever they don't set that part again. Walking
 * is the one pose computed from a phase.
 */
#include "art/KeyPoses.h"

#include <cmath>
#include <numbers>

namespace pomi::art {
namespace {

constexpr double kTau = 2 * std::numbers::pi;

// Pixels the pet travels in one walk cycle: 0.31 of its 256 px width.
constexpr double kStride = 0.31 * 256;

// The values are base angle, tilt, length and width, in that order. Angles and sizes hold no
// position, so an ear goes wherever the head goes.
Ear nearEar() {
    return {-38, -6, 44, 38};
}
Ear farEar() {
    return {34, 8, 40, 32};
}

Leg leg(QPointF hip, QPointF foot, double width, double pawRx, double pawRy) {
    return {hip, foot, width, pawRx, pawRy};
}

// A paw of height `pawRy` resting on the ground at x.
QPointF onGround(double x, double pawRy) {
    return {x, kGround - pawRy};
}

// Shifts a whole pose sideways. The parts hold absolute points, so each one with a position has to
// be moved here, or it would be left behind; a leg needs both its hip and its foot moved.
void slide(Pose& p, double dx) {
    const QPointF by(dx, 0);
    for (Oval* oval : {&p.body, &p.belly, &p.thigh}) {
        oval->center += by;
    }
    for (Leg* leg : {&p.farHind, &p.nearHind, &p.farFront, &p.nearFront}) {
        leg->hip += by;
        leg->foot += by;
    }
    p.head += by;
    p.tail.base += by;
}

}  // namespace

Pose sittingPose() {
    Pose p;
    p.body = {{124, 190}, 52, 60, -6};
    p.belly = {{148, 188}, 30, 46, -10};
    p.thigh = {{110, 223}, 36, 27, -15};
    p.farHind = leg({128, 228}, onGround(130, 9), 20, 14, 9);
    p.nearHind = leg({120, 232}, onGround(142, 9), 22, 17, 9);
    p.farFront = leg({170, 196}, onGround(178, 8.5), 20, 14, 8.5);
    p.nearFront = leg({156, 198}, onGround(160, 9), 22, 15, 9);
    p.head = {146, 104};
    p.headRadius = 60;
    p.nearEar = nearEar();
    p.farEar = farEar();
    p.tail = {{86, 238}, -174, 84, 92, 34, false};
    p.face.turn = 1;
    p.face.blush = 0.5;
    // Keeps the swaying tail clear of the left edge and the pet centred for mirroring.
    slide(p, 9);
    return p;
}

// Each foot stands straight below its hip, for instance both at x = 94 for the far hind leg. The
// walk swings its paws evenly around the same hip positions.
Pose standingPose() {
    Pose p;
    p.body = {{112, 184}, 66, 44, -4};
    p.belly = {{126, 206}, 48, 20, -4};
    p.thigh = {{80, 196}, 28, 26, 10};
    p.farHind = leg({94, 206}, onGround(94, 8.5), 20, 14, 8.5);
    p.nearHind = leg({82, 210}, onGround(82, 9), 22, 15, 9);
    p.farFront = leg({156, 206}, onGround(156, 8.5), 20, 14, 8.5);
    p.nearFront = leg({144, 210}, onGround(144, 9), 22, 15, 9);
    p.head = {176, 128};
    p.headRadius = 58;
    p.nearEar = nearEar();
    p.farEar = farEar();
    p.tail = {{54, 170}, -112, 92, 88, 32, false};
    p.face.turn = 1;
    p.face.blush = 0.5;
    return p;
}

// Starts from the standing pose and adds offsets that repeat with the phase, so phase 1 gives the
// same pose as phase 0, apart from rounding, and the cycle loops without a jump. The phase must
// not be negative: fmod would keep the sign and put the foot outside its range.
Pose walkingPose(double phase) {
    Pose p = standingPose();
    // Diagonal pairs swing together; a paw on the ground slides back exactly as fast as
    // the pet moves, so it stays put on the floor.
    auto step = [phase](Leg& leg, double offset) {
        // This leg's own place in the cycle: below 0.5 the paw is on the ground, above it the paw
        // swings forward. Phase 0.75 with offset 0.5 gives 1.25, wrapped to 0.25, the middle of
        // the ground half.
        const double q = std::fmod(phase + offset, 1.0);
        // The stride is 79.36 px, so the reach is 19.84. On the ground the paw slides from 19.84
        // ahead of the hip to 19.84 behind it, which is half a stride in half a cycle.
        const double reach = kStride / 4;
        if (q < 0.5) {
            leg.foot.rx() = leg.hip.x() + reach - kStride / 2 * (q / 0.5);
        } else {
            const double swing = (q - 0.5) / 0.5;
            // Runs from 0 to 1 and is slow at both ends, so the paw leaves and meets the floor
            // gently. Halfway through the swing it is 0.5, which puts the paw under the hip, at
            // its full lift of 13 px.
            const double eased = 0.5 - 0.5 * std::cos(std::numbers::pi * swing);
            leg.foot.rx() = leg.hip.x() - reach + kStride / 2 * eased;
            leg.foot.ry() -= 13 * std::sin(std::numbers::pi * swing);
        }
    };
    step(p.nearFront, 0.0);
    step(p.farHind, 0.0);
    step(p.farFront, 0.5);
    step(p.nearHind, 0.5);

    // Highest when the standing paws are straight under the body, twice a cycle.
    const double lift = std::pow(std::sin(kTau * phase), 2);
    const QPointF bob(0, -3.5 * lift);
    p.body.center += bob;
    p.belly.center += bob;
    p.thigh.center += bob;
    // Only the hips rise with the body. Moving the feet too would lift the standing paws off the
    // floor.
    for (Leg* leg : {&p.farHind, &p.nearHind, &p.farFront, &p.nearFront}) {
        leg->hip += bob;
    }
    // The shift of 0.5 radians makes the head follow the body about a twelfth of a cycle late.
    // Ears and tail curl lag further in the same way.
    const double headLift = std::pow(std::sin(kTau * phase - 0.5), 2);
    p.head += QPointF(0, -3 * headLift);
    p.headTilt = 1.5 * std::sin(kTau * phase);
    p.nearEar.tilt += 5 * std::sin(kTau * 2 * phase - 1.2);
    p.farEar.tilt += 4 * std::sin(kTau * 2 * phase - 1.4);
    p.tail.direction += 5 * std::sin(kTau * phase);
    p.tail.curl += 8 * std::sin(kTau * phase - 0.8);
    return p;
}

// The blend supplies legs, ears, tail, face and a head radius of 59, midway between 58 and 60.
// Trunk and head position are then set by hand.
Pose crouchingPose() {
    Pose p = mix(standingPose(), sittingPose(), 0.5);
    p.body = {{116, 200}, 58, 50, -26};
    p.belly = {{136, 204}, 38, 32, -26};
    p.thigh = {{102, 224}, 34, 26, -5};
    p.head = {158, 112};
    p.headTilt = -4;
    return p;
}

Pose lyingPose() {
    Pose p = standingPose();
    p.body = {{116, 214}, 74, 37, -2};
    p.belly = {{134, 238}, 50, 12, -2};
    p.thigh = {{84, 222}, 32, 25, 8};
    p.farHind = leg({100, 224}, onGround(110, 8), 18, 13, 8);
    p.nearHind = leg({88, 232}, onGround(114, 8.5), 20, 15, 8.5);
    p.farFront = leg({168, 228}, onGround(204, 8), 18, 13, 8);
    p.nearFront = leg({160, 232}, onGround(192, 8.5), 20, 14, 8.5);
    p.head = {182, 168};
    p.headRadius = 56;
    p.tail = {{54, 198}, -128, 64, 84, 32, false};
    return p;
}

// Keeps the far hind leg of the lying pose. The tail is the only one here marked as in front, so a
// blend into this pose switches its layer midway.
Pose sleepingPose() {
    Pose p = lyingPose();
    p.body = {{120, 210}, 78, 40, 0};
    p.belly = {{150, 240}, 40, 10, 0};
    p.thigh = {{86, 216}, 30, 22, 12};
    p.nearHind = leg({86, 234}, onGround(112, 8.5), 20, 15, 8.5);
    p.farFront = leg({172, 230}, onGround(218, 8), 18, 12, 8);
    p.nearFront = leg({166, 234}, onGround(204, 8.5), 20, 14, 8.5);
    p.head = {188, 199};
    p.headRadius = 52;
    p.headTilt = 10;
    p.nearEar = {-44, -22, 40, 36};
    p.farEar = {30, -6, 36, 30};
    p.tail = {{58, 230}, 8, -16, 104, 27, true};
    p.face.eyeOpen = 0;
    p.face.blush = 0.7;
    p.effects.sleepBubbles = 1;
    return p;
}

// Sets every part that has a position again, so the sideways shift of the sitting pose has no
// effect here.
Pose fallingPose() {
    Pose p = sittingPose();
    // Gives 295.5. The hind paws, 9 high from their centre, are centred at 286.5 and so end
    // exactly there.
    constexpr double ground = kGround + 44;  // the picture is 300 high
    p.body = {{126, 240}, 50, 54, -4};
    p.belly = {{142, 240}, 32, 42, -6};
    p.thigh = {{104, 270}, 28, 22, -20};
    p.farFront = leg({112, 212}, {70, 166}, 20, 13, 10);
    p.nearFront = leg({160, 214}, {206, 168}, 22, 14, 10);
    p.farHind = leg({106, 276}, {82, ground - 9}, 20, 14, 9);
    p.nearHind = leg({138, 278}, {162, ground - 9}, 22, 16, 9);
    p.head = {140, 150};
    p.headRadius = 60;
    p.headTilt = -8;
    p.nearEar = {-32, -16, 48, 38};
    p.farEar = {30, 14, 44, 32};
    p.tail = {{82, 274}, -150, 50, 92, 32, false};
    p.face.startle = 1;
    p.face.mouthOpen = 0.8;
    p.face.mouthWidth = 0.7;
    p.face.lookY = -0.4;
    p.face.blush = 0.3;
    p.effects.startleMarks = 1;
    return p;
}

// The head spans 42 to 214 across and starts at y = 64, which leaves room for the ears. The body
// keeps its sitting layout.
Pose portraitPose() {
    Pose p = sittingPose();
    p.head = {128, 150};
    p.headRadius = 86;
    p.nearEar = {-36, -4, 62, 54};
    p.farEar = {34, 6, 58, 48};
    p.face.turn = 0.35;
    p.face.blush = 0.8;
    p.face.eyeSize = 1.35;
    return p;
}

}  // namespace pomi::art
