/*
 * Computes the pose for a given frame number of each animation. Every function starts from fixed
 * key poses and adds offsets or blends, and keeps no state, so frames can be asked for in any
 * order. Longer moves run through a list of key poses, while small motions such as breath, blink
 * and swish are sines and pulses laid on top. The clips meet at shared poses: both transitions
 * leave from the first walking pose, and the sitting pose links standing, settling and petting.
 */
#include "art/Clips.h"

#include "art/KeyPoses.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace pomi::art {
namespace {

constexpr double kTau = 2 * std::numbers::pi;

// Starts and ends with no speed, and holds 0 or 1 outside the range. A quarter of the way in it
// has covered only about 0.16.
double smooth(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// A short bump: 0 outside [from, to], rising to 1 and back inside.
double pulse(double frame, double from, double to) {
    if (frame <= from || frame >= to) {
        return 0;
    }
    return std::sin(std::numbers::pi * (frame - from) / (to - from));
}

struct Key {
    double frame;
    Pose pose;
};

// Catmull-Rom through the key poses: smooth motion that passes every key exactly.
Pose through(const std::vector<Key>& keys, double frame) {
    if (frame <= keys.front().frame) {
        return keys.front().pose;
    }
    if (frame >= keys.back().frame) {
        return keys.back().pose;
    }
    std::size_t i = 0;
    while (keys[i + 1].frame <= frame) {
        ++i;
    }
    // At either end the missing neighbour is replaced by the end key itself.
    const Pose& p0 = keys[i == 0 ? 0 : i - 1].pose;
    const Pose& p1 = keys[i].pose;
    const Pose& p2 = keys[i + 1].pose;
    const Pose& p3 = keys[std::min(i + 2, keys.size() - 1)].pose;
    const double t = (frame - keys[i].frame) / (keys[i + 1].frame - keys[i].frame);
    // The first and third blends run outside 0 to 1 on purpose, so mix must extend the line past
    // its two poses rather than clamp. Neighbours are treated as evenly spaced, and values may
    // swing slightly past a key.
    const Pose a1 = mix(p0, p1, t + 1);
    const Pose a2 = mix(p1, p2, t);
    const Pose a3 = mix(p2, p3, t - 1);
    return mix(mix(a1, a2, (t + 1) / 2), mix(a2, a3, t / 2), t);
}

// Blink shape over five frames starting at `start`: eye openness.
double blink(int frame, int start) {
    static constexpr double lids[] = {0.55, 0.1, 0.1, 0.6};
    const int at = frame - start;
    return at >= 0 && at < 4 ? lids[at] : 1.0;
}

}  // namespace

Pose standFrame(int frame) {
    Pose p = sittingPose();
    const double breath = std::sin(kTau * frame / kStandFrames);
    // The chest swells upwards; the bottom stays on the floor.
    p.body.ry += 1.3 * breath;
    p.body.center.ry() -= 1.3 * breath;
    p.belly.ry += 1.0 * breath;
    p.belly.center.ry() -= 1.2 * breath;
    p.head.ry() -= 1.8 * breath;
    p.nearFront.hip.ry() -= 1.0 * breath;
    p.farFront.hip.ry() -= 1.0 * breath;
    p.face.eyeOpen = blink(frame, 9);
    static constexpr double flick[] = {-16, -9, 3, 1};
    if (frame >= 17 && frame < 21) {
        p.nearEar.tilt += flick[frame - 17];
    }
    p.tail.curl += 7 * breath;
    p.tail.direction += 2 * breath;
    return p;
}

Pose walkFrame(int frame) {
    // Frame 19 stops at phase 0.95; phase 1 would repeat frame 0 and make the loop stutter.
    return walkingPose(static_cast<double>(frame) / kWalkFrames);
}

Pose walkToSitFrame(int frame) {
    constexpr double settled = 50;
    if (frame < settled) {
        Pose crouch = crouchingPose();
        Pose low = sittingPose();
        // Goes a little too low and then a little too high before settling, which gives the sit
        // some weight.
        low.body.ry -= 3;
        low.body.center.ry() += 3;
        low.head.ry() += 4;
        low.headTilt = 3;
        Pose high = sittingPose();
        high.head.ry() -= 2;
        high.headTilt = -2;
        Pose gather = standingPose();
        gather.head += QPointF(-2, -3);
        return through({{0, walkingPose(0)},
                        {9, gather},
                        {22, crouch},
                        {34, low},
                        {42, high},
                        {settled, sittingPose()}},
                       frame);
    }
    // Settled: a look round, a tail swish and a blink, all gone by frame 80.
    Pose p = sittingPose();
    // Each pulse is 0 at its ends, so it joins the sitting pose without a jump. This one peaks at
    // frame 64, where the blink starts.
    const double look = pulse(frame, 52, 76);
    p.face.lookX = 0.9 * look;
    p.face.lookY = -0.3 * look;
    p.headTilt += 5 * look;
    const double swish = pulse(frame, 50, 72);
    p.tail.curl += 16 * swish * std::sin(kTau * (frame - 50) / 22.0 * 1.5);
    p.face.eyeOpen = blink(frame, 64);
    p.farEar.tilt += 10 * pulse(frame, 70, 78);
    return p;
}

Pose walkToSleepFrame(int frame) {
    constexpr double curled = 56;
    if (frame >= curled) {
        Pose p = sleepingPose();
        // Reaches 0.5 at frame 60 and 1 on the last frame, 64. It starts at 0, which matches the
        // bubble-free keys below.
        p.effects.sleepBubbles = smooth((frame - curled) / (kWalkToSleepFrames - 1 - curled));
        return p;
    }
    Pose yawn = lyingPose();
    yawn.head = {184, 156};
    yawn.headTilt = -14;
    yawn.face.eyeOpen = 0;
    yawn.face.mouthOpen = 1;
    yawn.face.mouthWidth = 0.8;
    yawn.nearEar.tilt -= 16;
    yawn.farEar.tilt -= 8;
    Pose drowsy = lyingPose();
    drowsy.head = {188, 184};
    drowsy.headTilt = 6;
    drowsy.face.eyeOpen = 0.35;
    drowsy.tail = {{50, 212}, -100, 50, 90, 32, false};
    Pose curling = mix(drowsy, sleepingPose(), 0.75);
    curling.face.eyeOpen = 0.25;
    curling.effects.sleepBubbles = 0;
    Pose asleep = sleepingPose();
    asleep.effects.sleepBubbles = 0;
    Pose gather = standingPose();
    Pose p = through({{0, walkingPose(0)},
                      {7, gather},
                      {17, lyingPose()},
                      {27, yawn},
                      {37, drowsy},
                      {47, curling},
                      {curled, asleep}},
                     frame);
    // Front or behind cannot be blended, so the tail switches at a set frame, while the body is
    // curling up.
    p.tail.inFront = frame >= 44;
    return p;
}

Pose pettingFrame(int frame) {
    Pose happy = sittingPose();
    happy.face.happy = 1;
    happy.face.blush = 1;
    happy.face.mouthOpen = 0.55;
    happy.face.mouthWidth = 1.5;
    happy.nearEar.tilt -= 14;
    happy.farEar.tilt += 12;
    happy.head.ry() += 3;

    // Offset by 8 so the wiggle is at its zero point when the easing in is complete.
    const double wiggle = std::sin(kTau * (frame - 8) / 24.0);
    happy.body.angle += 4 * wiggle;
    happy.body.center.rx() += 2 * wiggle;
    happy.belly.angle += 4 * wiggle;
    happy.belly.center.rx() += 2.5 * wiggle;
    happy.head.rx() += 6 * wiggle;
    happy.head.ry() -= 2 * std::abs(wiggle);
    happy.headTilt += 9 * wiggle;
    happy.nearFront.hip.rx() += 2 * wiggle;
    happy.farFront.hip.rx() += 2 * wiggle;
    happy.tail.direction += 8 * std::sin(kTau * frame / 10.0);
    happy.tail.curl += 14 * std::sin(kTau * frame / 10.0 - 0.6);

    // Eases in from and back out to the plain sitting pose.
    const double amount = smooth(frame / 8.0) * smooth((kPettingFrames - 1 - frame) / 10.0);
    Pose p = mix(sittingPose(), happy, amount);
    // Set after the blend so easing does not alter the timing. The hearts fly during frames 14 to
    // 50 and 38 to 74; outside these the values leave 0 to 1 and the painter skips them.
    p.effects.hearts = {(frame - 14) / 36.0, (frame - 38) / 36.0};
    return p;
}

}  // namespace pomi::art
