#pragma once

#include <QPointF>

#include <array>

namespace pomi::art {

// All lengths are pixels of the output picture, angles are degrees, y grows downwards.

struct Oval {
    QPointF center;
    double rx = 0;
    double ry = 0;
    double angle = 0;  // clockwise
};

struct Leg {
    QPointF hip;
    QPointF foot;       // centre of the paw
    double width = 22;  // thickness of the leg
    double pawRx = 15;  // 0 hides the paw and the leg
    double pawRy = 10;
};

struct Ear {
    double baseAngle = 0;  // where it sits on the head, from straight up, clockwise
    double tilt = 0;       // extra turn of the ear about its base
    double length = 40;
    double width = 34;
};

struct Tail {
    QPointF base;
    double direction = 180;  // heading at the base, 0 = right, 90 = down
    double curl = 0;         // total turn from base to tip, clockwise
    double length = 100;
    double thickness = 30;
    bool inFront = false;  // drawn over the body (curled up asleep)
};

struct Face {
    double turn = 1;     // 0 looks at the viewer, 1 looks three-quarters right
    double eyeOpen = 1;  // 0 closed, 1 open
    double happy = 0;    // 1 squints into happy arcs
    double startle = 0;  // 1 wide, small pupils
    double lookX = 0;    // pupil shift, fraction of the eye size
    double lookY = 0;
    double mouthOpen = 0;   // 0 a closed little mouth, 1 wide open
    double mouthWidth = 1;  // shape of the open mouth: below 1 round and tall, above 1 a grin
    double blush = 0.5;
    double eyeSize = 1;  // larger eyes still read as eyes on a tiny icon
};

struct Effects {
    double sleepBubbles = 0;               // 0..1 how far the sleep bubbles have risen
    std::array<double, 2> hearts{-1, -1};  // rise progress 0..1 of each heart, below 0 hidden
    double startleMarks = 0;               // 0..1 the little shock lines by the head
};

// One drawing of Pomi.
struct Pose {
    Oval body;
    Oval belly;  // cream chest and tummy, clipped to the body
    Oval thigh;  // near hind thigh, drawn over the body
    Leg farHind;
    Leg farFront;
    Leg nearHind;
    Leg nearFront;
    QPointF head;
    double headRadius = 60;
    double headTilt = 0;  // clockwise
    Ear nearEar;
    Ear farEar;
    Tail tail;
    Face face;
    Effects effects;
};

// Straight mix of two poses: t = 0 gives a, t = 1 gives b exactly; t outside [0, 1] extrapolates.
Pose mix(const Pose& a, const Pose& b, double t);

}  // namespace pomi::art
