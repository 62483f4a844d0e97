/*
 * Builds the outlines of an animal's parts as QPainterPath values, computed from the plain numbers
 * in Pose.h without painting anything. The oval and the bushy tail sample their edge at fixed
 * steps and push it outwards for fur. The tail functions share one sampled centre line, so both
 * silhouettes, the rim places and the tip agree on where the tail runs. Rim places feed
 * platesShape, which stands plates along their outward directions. Ears are built around the head
 * centre as origin, while the other shapes use the coordinates of their input. Nothing is kept
 * between calls.
 */
#include "art/Shapes.h"

#include <QPainterPathStroker>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace pomi::art {
namespace {

constexpr double kPi = std::numbers::pi;

double radians(double degrees) {
    return degrees * kPi / 180.0;
}

// With y growing downwards, 0 gives (1, 0) and 90 gives (0, 1), so adding degrees turns clockwise
// on the picture. The side offsets of heading - 90 and heading + 90 below rely on this.
QPointF unit(double degrees) {
    return {std::cos(radians(degrees)), std::sin(radians(degrees))};
}

// A soft point: 0 in the dips between tufts, 1 at their tips.
double tuftProfile(double phase) {
    // Subtracting the floor keeps u in [0, 1) for negative phases too. A phase of 3.25 gives u =
    // 0.25, a triangle height of 0.5 and, after the power, about 0.38; the power narrows the tips
    // and widens the dips.
    const double u = phase - std::floor(phase);
    return std::pow(1.0 - std::abs(2.0 * u - 1.0), 1.4);
}

// 1 inside [from, to], fading to 0 over `fade` degrees outside it.
double tuftWindow(double angle, double from, double to, double fade) {
    // Equal angles mean the whole rim. 0 and 360 are not equal here: their span wraps to 0, which
    // leaves a single full-strength point with its fade.
    if (from == to) {
        return 1;
    }
    // The second fmod brings negative angles into [0, 360), so a window may cross 0. From 300 to
    // 60 has a span of 120, and the angle 350 lies 50 into it.
    auto wrap = [](double a) { return std::fmod(std::fmod(a, 360.0) + 360.0, 360.0); };
    const double span = wrap(to - from);
    const double at = wrap(angle - from);
    if (at <= span) {
        return 1;
    }
    // Outside the window the nearer end counts, going either way round. For 300 to 60 with a fade
    // of 40, the angle 80 is 20 past the end and gets 0.5.
    const double distance = std::min(at - span, 360.0 - at);
    return std::clamp(1.0 - distance / fade, 0.0, 1.0);
}

double tailHalfWidth(const Tail& tail, double u) {
    return tail.thickness / 2 * (0.55 + 0.55 * std::sin(kPi * (0.1 + 0.85 * u)));
}

// The sampled centre line; points[i] and headings[i] belong together, so both must grow in step.
struct TailLine {
    std::vector<QPointF> points;
    std::vector<double> headings;  // degrees
};

// Falls from the full half thickness at the base to 22 % of it at the tip: 15 down to 3.3 for a
// thickness of 30.
double taperedHalfWidth(const Tail& tail, double u) {
    return tail.thickness / 2 * (1.0 - 0.78 * std::pow(u, 0.9));
}

// Walks 48 equal steps and turns the heading a little before each, which gives 49 samples from
// base to tip. The last heading is exactly direction + curl. The point is stored before moving on,
// so the first sample is the base itself.
TailLine tailLine(const Tail& tail) {
    constexpr int steps = 48;
    TailLine line;
    QPointF at = tail.base;
    const double step = tail.length / steps;
    for (int i = 0; i <= steps; ++i) {
        const double heading = tail.direction + tail.curl * i / steps;
        line.points.push_back(at);
        line.headings.push_back(heading);
        at += unit(heading) * step;
    }
    return line;
}

}  // namespace

QPainterPath furryOval(const Oval& oval, int tufts, double depth, double from, double to) {
    constexpr int samples = 240;
    QPolygonF polygon;
    for (int i = 0; i < samples; ++i) {
        const double angle = 360.0 * i / samples;
        // Fur only adds to the radius: dips lie on the oval and tips reach 1 + depth times it.
        // With 12 tufts the tips fall at 15, 45, 75 degrees and so on. A whole number of tufts
        // makes the rim meet itself in a dip at 0 degrees, and the window fades over the width of
        // one tuft.
        const double fur = 1 + depth * tuftProfile(angle / 360.0 * tufts) *
                                   tuftWindow(angle, from, to, 360.0 / tufts);
        const QPointF direction = unit(angle);
        polygon << QPointF(direction.x() * oval.rx * fur, direction.y() * oval.ry * fur);
    }
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    // Qt applies the last added step first, so the oval turns about its own centre and then moves
    // into place. Swapping the two would swing it around the picture's origin.
    QTransform placement;
    placement.translate(oval.center.x(), oval.center.y());
    placement.rotate(oval.angle);
    return placement.map(path);
}

QPainterPath tailShape(const Tail& tail) {
    const TailLine line = tailLine(tail);
    const std::size_t count = line.points.size();
    const double tuftLength = 13.0;

    QPolygonF outline;
    // One side from base to tip, the rounded tip, then the other side back to the base.
    for (std::size_t i = 0; i < count; ++i) {
        const double u = static_cast<double>(i) / (count - 1);
        const double s = u * tail.length;
        const double fur = 1 + 0.12 * tuftProfile(s / tuftLength);
        outline << line.points[i] + unit(line.headings[i] - 90) * tailHalfWidth(tail, u) * fur;
    }
    const double tipRadius = tailHalfWidth(tail, 1);
    constexpr int capSteps = 16;
    // Half a turn from the left side to the right. Both ends are skipped because the side loops
    // supply those points. The phase runs from 0.5 to 2.5, which puts a tuft tip at the very end
    // of the tail (i = 8 gives 1.5).
    for (int i = 1; i < capSteps; ++i) {
        const double angle = line.headings.back() - 90 + 180.0 * i / capSteps;
        const double fur = 1 + 0.12 * tuftProfile(0.5 + 2.0 * i / capSteps);
        outline << line.points.back() + unit(angle) * tipRadius * fur;
    }
    // Testing before the decrement lets the unsigned index reach 0 without wrapping around.
    for (std::size_t i = count; i-- > 0;) {
        const double u = static_cast<double>(i) / (count - 1);
        const double s = u * tail.length;
        // The half phase staggers the sides, so a tuft tip on one faces a dip on the other.
        const double fur = 1 + 0.12 * tuftProfile(s / tuftLength + 0.5);
        outline << line.points[i] + unit(line.headings[i] + 90) * tailHalfWidth(tail, u) * fur;
    }
    QPainterPath path;
    // A strongly curled tail overlaps itself; the default odd-even rule would leave holes there.
    path.setFillRule(Qt::WindingFill);
    path.addPolygon(outline);
    path.closeSubpath();
    return path;
}

// Takes the same route round the centre line as tailShape, but without fur and with the narrowing
// width.
QPainterPath taperedTailShape(const Tail& tail) {
    const TailLine line = tailLine(tail);
    const std::size_t count = line.points.size();
    QPolygonF outline;
    for (std::size_t i = 0; i < count; ++i) {
        const double u = static_cast<double>(i) / (count - 1);
        outline << line.points[i] + unit(line.headings[i] - 90) * taperedHalfWidth(tail, u);
    }
    const double tipRadius = taperedHalfWidth(tail, 1);
    constexpr int capSteps = 12;
    for (int i = 1; i < capSteps; ++i) {
        const double angle = line.headings.back() - 90 + 180.0 * i / capSteps;
        outline << line.points.back() + unit(angle) * tipRadius;
    }
    for (std::size_t i = count; i-- > 0;) {
        const double u = static_cast<double>(i) / (count - 1);
        outline << line.points[i] + unit(line.headings[i] + 90) * taperedHalfWidth(tail, u);
    }
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addPolygon(outline);
    path.closeSubpath();
    return path;
}

std::vector<RimPoint> ovalRim(const Oval& oval, double from, double to, int count) {
    QTransform turn;
    turn.rotate(oval.angle);
    std::vector<RimPoint> places;
    for (int i = 0; i < count; ++i) {
        // A single place sits at `from`, which also avoids dividing by zero. The angle is the
        // ellipse's parameter, not the direction seen from its centre: with rx 80 and ry 40, 45
        // degrees gives (56.6, 28.3).
        const double angle = count == 1 ? from : from + (to - from) * i / (count - 1);
        const QPointF direction = unit(angle);
        const QPointF at(direction.x() * oval.rx, direction.y() * oval.ry);
        // Dividing by the radii gives the true perpendicular of the ellipse, which differs from
        // the line to the centre unless the radii are equal. Both radii must be non-zero.
        QPointF normal(direction.x() / oval.rx, direction.y() / oval.ry);
        normal /= std::hypot(normal.x(), normal.y());
        places.push_back({oval.center + turn.map(at), turn.map(normal)});
    }
    return places;
}

std::vector<RimPoint> taperedTailRim(const Tail& tail, double from, double to, int count) {
    const TailLine line = tailLine(tail);
    const std::size_t last = line.points.size() - 1;
    std::vector<RimPoint> places;
    for (int i = 0; i < count; ++i) {
        const double u = count == 1 ? from : from + (to - from) * i / (count - 1);
        // Picks the nearest of the 49 samples: u = 0.3 gives 14.4 and so index 14. `from` and `to`
        // must stay within 0..1, as the index is not clamped.
        const auto at = static_cast<std::size_t>(std::lround(u * last));
        const QPointF outward = unit(line.headings[at] - 90);
        // At 0.8 of the half width the place lies inside the edge, so what stands on it overlaps
        // the tail.
        places.push_back({line.points[at] + outward * taperedHalfWidth(tail, u) * 0.8, outward});
    }
    return places;
}

QPainterPath platesShape(const std::vector<RimPoint>& places, double height, double width,
                         double shrink) {
    QPainterPath plates;
    // Neighbouring plates may overlap. They wind the same way round, so with this rule the overlap
    // stays filled.
    plates.setFillRule(Qt::WindingFill);
    for (const RimPoint& place : places) {
        const QPointF across(-place.outward.y(), place.outward.x());
        // The foot sinks a little into the body so no gap shows under a plate.
        const QPointF foot = place.at - place.outward * (height * 0.3);
        const QPointF tip = place.at + place.outward * height;
        QPainterPath plate;
        plate.moveTo(foot - across * (width / 2));
        plate.cubicTo(foot - across * (width * 0.5) + place.outward * (height * 0.7),
                      tip - across * (width * 0.18), tip);
        plate.cubicTo(tip + across * (width * 0.18),
                      foot + across * (width * 0.5) + place.outward * (height * 0.7),
                      foot + across * (width / 2));
        plate.closeSubpath();
        plates.addPath(plate);
        // Sizes follow the order of the places: height 20 with shrink 0.9 gives 20, 18, 16.2.
        height *= shrink;
        width *= shrink;
    }
    return plates;
}

// The rounded caps of the tail shapes reach beyond this point by their half width at the tip.
QPointF tailTip(const Tail& tail) {
    return tailLine(tail).points.back();
}

QPainterPath legShape(const Leg& leg) {
    QPainterPath bone;
    bone.moveTo(leg.hip);
    bone.lineTo(leg.foot);
    QPainterPathStroker stroker;
    stroker.setWidth(leg.width);
    stroker.setCapStyle(Qt::RoundCap);
    QPainterPath paw;
    paw.addEllipse(leg.foot, leg.pawRx, leg.pawRy);
    // Uniting the stroke and the paw gives one outline, so no inner edge shows where they meet. A
    // pawRx of 0 is not handled specially here: the stroke still comes back.
    return stroker.createStroke(bone).united(paw).simplified();
}

QPainterPath earShape(const Ear& ear, double headRadius, double size, double inset) {
    const double direction = ear.baseAngle + ear.tilt;
    // Angles here count from straight up, unlike in unit(): 0 gives (0, -1) and 90 gives (1, 0).
    const QPointF axis(std::sin(radians(direction)), -std::cos(radians(direction)));
    const QPointF across(std::cos(radians(direction)), std::sin(radians(direction)));
    const QPointF onHead(std::sin(radians(ear.baseAngle)), -std::cos(radians(ear.baseAngle)));

    const double length = ear.length * size;
    const double width = ear.width * size;
    // The base sits inside the head, at 0.74 of its radius, and does not move with the tilt. The
    // inset is a share of the unscaled length: 0.1 of a length of 40 moves it 4 pixels at whatever
    // `size`.
    const QPointF base = onHead * headRadius * 0.74 + axis * (ear.length * inset);
    const QPointF tip = base + axis * length;
    const QPointF left = base - across * (width / 2);
    const QPointF right = base + across * (width / 2);

    QPainterPath path;
    path.moveTo(left);
    path.cubicTo(left + axis * (length * 0.55) - across * (width * 0.06),
                 tip - across * (width * 0.16) - axis * (length * 0.12), tip);
    path.cubicTo(tip + across * (width * 0.16) - axis * (length * 0.12),
                 right + axis * (length * 0.55) + across * (width * 0.06), right);
    path.quadTo(base - axis * (length * 0.15), left);
    path.closeSubpath();
    return path;
}

// `size` scales the oval about its own centre, whereas earShape scales from the base. The oval's
// half length is 0.55 of the ear, so at size 1 it reaches slightly back past its anchor into the
// head.
QPainterPath lopEarShape(const Ear& ear, double headRadius, double size) {
    const double direction = ear.baseAngle + ear.tilt;
    const QPointF axis(std::sin(radians(direction)), -std::cos(radians(direction)));
    const QPointF onHead(std::sin(radians(ear.baseAngle)), -std::cos(radians(ear.baseAngle)));
    const QPointF center = onHead * headRadius * 0.7 + axis * (ear.length * 0.5);
    QPainterPath oval;
    oval.addEllipse(QPointF(0, 0), ear.width * 0.5 * size, ear.length * 0.55 * size);
    QTransform placement;
    placement.translate(center.x(), center.y());
    placement.rotate(direction);
    return placement.map(oval);
}

QPainterPath heartShape(QPointF center, double size) {
    // Runs from the bottom tip up the left lobe to the notch and down the right. The right half
    // repeats the left with x negated, so a change to one control point needs its twin changed
    // too.
    const double s = size / 2;
    QPainterPath path;
    path.moveTo(center + QPointF(0, s * 0.95));
    path.cubicTo(center + QPointF(-s * 0.35, s * 0.6), center + QPointF(-s * 1.05, s * 0.2),
                 center + QPointF(-s * 1.0, -s * 0.3));
    path.cubicTo(center + QPointF(-s * 0.95, -s * 0.95), center + QPointF(-s * 0.1, -s * 1.05),
                 center + QPointF(0, -s * 0.45));
    path.cubicTo(center + QPointF(s * 0.1, -s * 1.05), center + QPointF(s * 0.95, -s * 0.95),
                 center + QPointF(s * 1.0, -s * 0.3));
    path.cubicTo(center + QPointF(s * 1.05, s * 0.2), center + QPointF(s * 0.35, s * 0.6),
                 center + QPointF(0, s * 0.95));
    path.closeSubpath();
    return path;
}

// The hole comes from the path's default odd-even rule; winding fill would close it. Radius 10
// with rim 2 paints the band between 8 and 10, and `rim` must be smaller than `radius`.
QPainterPath bubbleRimShape(QPointF center, double radius, double rim) {
    QPainterPath ring;
    ring.addEllipse(center, radius, radius);
    ring.addEllipse(center, radius - rim, radius - rim);
    return ring;
}

}  // namespace pomi::art
