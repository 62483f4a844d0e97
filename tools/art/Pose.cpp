/*
 * Blends two poses into one in between. The work goes down from the whole pose to its parts and
 * from there to single numbers, which all pass through one weighted sum. Each result is a new
 * value, and the inputs stay unchanged.
 */
#include "art/Pose.h"

namespace pomi::art {
namespace {

// Written as a weighted sum so that t = 1 lands on b exactly.
double mixValue(double a, double b, double t) {
    // At t = 1 the first term is 0 and the second is b itself, whereas a + (b - a) * t could miss
    // b by a rounding error.
    return a * (1 - t) + b * t;
}

QPointF mixPoint(QPointF a, QPointF b, double t) {
    return {mixValue(a.x(), b.x(), t), mixValue(a.y(), b.y(), t)};
}

Oval mixOval(const Oval& a, const Oval& b, double t) {
    return {mixPoint(a.center, b.center, t), mixValue(a.rx, b.rx, t), mixValue(a.ry, b.ry, t),
            mixValue(a.angle, b.angle, t)};
}

Leg mixLeg(const Leg& a, const Leg& b, double t) {
    return {mixPoint(a.hip, b.hip, t), mixPoint(a.foot, b.foot, t), mixValue(a.width, b.width, t),
            mixValue(a.pawRx, b.pawRx, t), mixValue(a.pawRy, b.pawRy, t)};
}

Ear mixEar(const Ear& a, const Ear& b, double t) {
    return {mixValue(a.baseAngle, b.baseAngle, t), mixValue(a.tilt, b.tilt, t),
            mixValue(a.length, b.length, t), mixValue(a.width, b.width, t)};
}

Tail mixTail(const Tail& a, const Tail& b, double t) {
    return {mixPoint(a.base, b.base, t),           mixValue(a.direction, b.direction, t),
            mixValue(a.curl, b.curl, t),           mixValue(a.length, b.length, t),
            mixValue(a.thickness, b.thickness, t), t < 0.5 ? a.inFront : b.inFront};
}

// Starts from a default face, so a field added to Face needs its own line here, or blended poses
// would show its default.
Face mixFace(const Face& a, const Face& b, double t) {
    Face f;
    f.turn = mixValue(a.turn, b.turn, t);
    f.eyeOpen = mixValue(a.eyeOpen, b.eyeOpen, t);
    f.happy = mixValue(a.happy, b.happy, t);
    f.startle = mixValue(a.startle, b.startle, t);
    f.lookX = mixValue(a.lookX, b.lookX, t);
    f.lookY = mixValue(a.lookY, b.lookY, t);
    f.mouthOpen = mixValue(a.mouthOpen, b.mouthOpen, t);
    f.mouthWidth = mixValue(a.mouthWidth, b.mouthWidth, t);
    f.blush = mixValue(a.blush, b.blush, t);
    f.eyeSize = mixValue(a.eyeSize, b.eyeSize, t);
    return f;
}

Effects mixEffects(const Effects& a, const Effects& b, double t) {
    Effects e;
    e.sleepBubbles = mixValue(a.sleepBubbles, b.sleepBubbles, t);
    // Hearts are paired by their place in the array, so a heart should keep its index from one
    // pose to the next.
    for (std::size_t i = 0; i < e.hearts.size(); ++i) {
        e.hearts[i] = mixValue(a.hearts[i], b.hearts[i], t);
    }
    e.startleMarks = mixValue(a.startleMarks, b.startleMarks, t);
    return e;
}

}  // namespace

// The factor isn't limited: 0 gives a, 1 gives b, and values outside that range go beyond the two
// poses. Head radii of 58 and 60 at 0.5 give 59.
Pose mix(const Pose& a, const Pose& b, double t) {
    Pose p;
    p.body = mixOval(a.body, b.body, t);
    p.belly = mixOval(a.belly, b.belly, t);
    p.thigh = mixOval(a.thigh, b.thigh, t);
    p.farHind = mixLeg(a.farHind, b.farHind, t);
    p.farFront = mixLeg(a.farFront, b.farFront, t);
    p.nearHind = mixLeg(a.nearHind, b.nearHind, t);
    p.nearFront = mixLeg(a.nearFront, b.nearFront, t);
    p.head = mixPoint(a.head, b.head, t);
    p.headRadius = mixValue(a.headRadius, b.headRadius, t);
    p.headTilt = mixValue(a.headTilt, b.headTilt, t);
    p.nearEar = mixEar(a.nearEar, b.nearEar, t);
    p.farEar = mixEar(a.farEar, b.farEar, t);
    p.tail = mixTail(a.tail, b.tail, t);
    p.face = mixFace(a.face, b.face, t);
    p.effects = mixEffects(a.effects, b.effects, t);
    return p;
}

}  // namespace pomi::art
