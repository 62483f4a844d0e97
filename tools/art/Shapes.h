#pragma once

#include "art/Pose.h"

#include <QPainterPath>

namespace pomi::art {

// An oval whose rim is broken into `tufts` soft points of fur, `depth` as a fraction of the
// radius. Tufts grow only between the angles `from` and `to` (degrees in the oval's own
// frame, 0 = right, 90 = down); from == to puts them all around.
QPainterPath furryOval(const Oval& oval, int tufts, double depth, double from = 0, double to = 0);

// The bushy tail along its curled centre line.
QPainterPath tailShape(const Tail& tail);

// Where the centre line of the tail ends.
QPointF tailTip(const Tail& tail);

// A stubby leg from hip to paw, with the paw.
QPainterPath legShape(const Leg& leg);

// An ear in the head's own frame (head centre at the origin), scaled by `size` along its
// length and width from its base; `inset` moves the base up the ear (for the inner ear).
QPainterPath earShape(const Ear& ear, double headRadius, double size, double inset);

QPainterPath heartShape(QPointF center, double size);

// A round bubble rim of thickness `rim`: it reads the same when the picture is mirrored.
QPainterPath bubbleRimShape(QPointF center, double radius, double rim);

}  // namespace pomi::art
