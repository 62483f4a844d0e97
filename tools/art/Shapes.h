#pragma once

#include "art/Pose.h"

#include <QPainterPath>

#include <vector>

namespace pomi::art {

// An oval whose rim is broken into `tufts` soft points of fur, `depth` as a fraction of the
// radius. Tufts grow only between the angles `from` and `to` (degrees in the oval's own
// frame, 0 = right, 90 = down); from == to puts them all around.
QPainterPath furryOval(const Oval& oval, int tufts, double depth, double from = 0, double to = 0);

// The bushy tail along its curled centre line.
QPainterPath tailShape(const Tail& tail);

// A smooth tail that narrows to a rounded point.
QPainterPath taperedTailShape(const Tail& tail);

// A place on the rim of a shape and the way out of it there.
struct RimPoint {
    QPointF at;
    QPointF outward;  // unit length
};

// `count` places spread evenly over the oval's rim between two angles (degrees in the oval's
// own frame, 0 = right, 90 = down).
std::vector<RimPoint> ovalRim(const Oval& oval, double from, double to, int count);

// `count` places along the left side (seen heading from base to tip) of the tapered tail,
// between the fractions `from` and `to` of its length.
std::vector<RimPoint> taperedTailRim(const Tail& tail, double from, double to, int count);

// Soft pointed plates standing on the places, `height` long and `width` wide at their foot;
// each later plate is `shrink` times the size of the one before.
QPainterPath platesShape(const std::vector<RimPoint>& places, double height, double width,
                         double shrink = 1);

// Where the centre line of the tail ends.
QPointF tailTip(const Tail& tail);

// A stubby leg from hip to paw, with the paw.
QPainterPath legShape(const Leg& leg);

// An ear in the head's own frame (head centre at the origin), scaled by `size` along its
// length and width from its base; `inset` moves the base up the ear (for the inner ear).
QPainterPath earShape(const Ear& ear, double headRadius, double size, double inset);

// A long soft ear hanging from the same place as `earShape`'s: an oval, round at the end.
QPainterPath lopEarShape(const Ear& ear, double headRadius, double size);

QPainterPath heartShape(QPointF center, double size);

// A round bubble rim of thickness `rim`: it reads the same when the picture is mirrored.
QPainterPath bubbleRimShape(QPointF center, double radius, double rim);

}  // namespace pomi::art
