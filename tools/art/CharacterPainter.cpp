/*
 * Turns a pose into a picture by painting its parts from back to front on a transparent layer,
 * then sending that layer through finish() for the rim around the figure. The part painters share
 * one scheme: build a path, shade it with fillShaded, clip any marking to it, and stroke the line
 * last so it covers the edges. Palette and features are fixed at construction and the painting
 * methods are const, so the result depends on the pose and the requested size alone. Head parts
 * are painted in a coordinate frame moved and tilted with the head, while effects use the
 * picture's own frame.
 */
#include "art/CharacterPainter.h"

#include "art/Outline.h"
#include "art/Shapes.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pomi::art {
namespace {

// Scales the alpha the colour already has instead of replacing it: a colour at alpha 0.5 faded by
// 0.8 ends at 0.4. Opacity is clamped first, so callers may pass values that run past 0 or 1.
QColor faded(QColor color, double opacity) {
    color.setAlphaF(static_cast<float>(std::clamp(opacity, 0.0, 1.0) * color.alphaF()));
    return color;
}

// Integer mean of red, green and blue. Alpha is not carried over, so the result is opaque.
QColor between(const QColor& a, const QColor& b) {
    return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
}

// Where the face sits on the head: turned towards the right as `turn` grows.
QPointF faceCenter(const Face& face, double radius) {
    // With radius 50 the centre is (0, 3) at turn 0 and (14, 3) at turn 1. Eyes, muzzle and the
    // cream patch hang on this point, so they slide across the head together.
    return {0.28 * radius * face.turn, 0.06 * radius};
}

// Rise, sway and fade of a heart over its short life.
struct HeartFlight {
    QPointF offset;
    double opacity;
};

HeartFlight heartFlight(double progress) {
    const double rise = 44 * progress;
    const double sway = 6 * std::sin(progress * 2 * std::numbers::pi);
    const double fadeIn = std::clamp(progress / 0.15, 0.0, 1.0);
    const double fadeOut = std::clamp((1.0 - progress) / 0.3, 0.0, 1.0);
    return {QPointF(sway, -rise), std::min(fadeIn, fadeOut)};
}

// The pose's ear as the creature wears it: the poses are drawn for upright cat ears.
Ear styled(Ear ear, EarStyle style) {
    switch (style) {
        case EarStyle::Lop:
            // Turned outwards and down so they hang beside the cheeks; the far one, behind
            // the head, hangs straighter so it stays inside the picture when the head turns.
            ear.tilt += ear.baseAngle < 0 ? -118 : 140;
            ear.length *= 1.9;
            ear.width *= 0.95;
            break;
        case EarStyle::Horn:
            ear.baseAngle *= 0.8;
            ear.tilt *= 0.3;
            ear.length *= 0.72;
            ear.width *= 0.5;
            break;
        case EarStyle::Pointed:
            break;
    }
    return ear;
}

}  // namespace

CharacterPainter::CharacterPainter(double lineWidth, double outlineWidth, Palette palette,
                                   Features features)
    : m_palette(std::move(palette)),
      m_features(features),
      m_lineWidth(lineWidth),
      m_outlineWidth(outlineWidth) {}

QImage CharacterPainter::render(const Pose& pose, QSize size, int density) const {
    // The layer holds the dense pixels while the painter is scaled by the same factor, so the
    // painting methods work in plain picture units and need not know the density.
    QImage layer(size * density, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter painter(&layer);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(density, density);

    // The order below is the depth order. Far legs go under the body, the near hind leg under the
    // thigh that covers its top, and the head over the legs. The tail is painted once, either
    // behind everything or over the head, as when it wraps round a curled-up body.
    if (!pose.tail.inFront) {
        paintTail(painter, pose.tail);
    }
    paintLeg(painter, pose.farHind, m_palette.farFur);
    paintLeg(painter, pose.farFront, m_palette.farFur);
    paintBody(painter, pose);
    paintLeg(painter, pose.nearHind, m_palette.fur);
    paintThigh(painter, pose.thigh);
    paintLeg(painter, pose.nearFront, m_palette.fur);
    paintHead(painter, pose);
    if (pose.tail.inFront) {
        paintTail(painter, pose.tail);
    }
    paintEffects(painter, pose);
    // The painter has to let go of the layer before the image is read and processed further.
    painter.end();
    return finish(layer, density);
}

// Nothing is scaled or moved to fit here: the pose's head position and radius must already suit a
// picture of this size. Effects are left out.
QImage CharacterPainter::renderPortrait(const Pose& pose, QSize size) const {
    QImage layer(size, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter painter(&layer);
    painter.setRenderHint(QPainter::Antialiasing);
    paintHead(painter, pose);
    painter.end();
    return finish(layer, 1);
}

// The rim is made from the complete layer, so effects painted by render() are part of what it
// gets. This step works on raw pixels outside the painter's scaling, which is why the width is
// multiplied by density here: a width of 3 at density 2 becomes 6 pixels.
QImage CharacterPainter::finish(const QImage& layer, int density) const {
    return addOutline(layer, m_outlineWidth * density, m_palette.outline)
        .convertToFormat(QImage::Format_ARGB32);
}

// Depth sets how far the bands shift, in the painter's current units. With depth 10 the middle
// band moves by (-3.5, -5) and the base by (-7, -10), which leaves the shadow along the lower
// right. The shift follows the painter's rotation, so on a tilted head the shading tilts too.
void CharacterPainter::fillShaded(QPainter& painter, const QPainterPath& shape, const Tone& tone,
                                  double depth) const {
    // Flat bands of shadow, base and light, each the shape shifted towards the light.
    painter.save();
    // Intersecting keeps any clip the caller has set: a paw stays inside its leg and the belly
    // inside the body. The shifted copies would otherwise spill over the upper left edge.
    painter.setClipPath(shape, Qt::IntersectClip);
    painter.fillPath(shape, tone.shadow);
    painter.fillPath(shape.translated(-depth * 0.35, -depth * 0.5),
                     between(tone.shadow, tone.base));
    const QPainterPath lit = shape.translated(-depth * 0.7, -depth);
    painter.fillPath(lit, tone.base);
    painter.setClipPath(lit, Qt::IntersectClip);
    painter.fillPath(lit, tone.light);
    painter.fillPath(lit.translated(depth * 0.45, depth * 0.6), tone.base);
    painter.restore();
}

// The pen is centred on the path, so half the line lies outside the shape. Callers therefore
// stroke after restoring their clip, or the outer half would be cut off.
void CharacterPainter::strokeLine(QPainter& painter, const QPainterPath& shape) const {
    painter.strokePath(
        shape, QPen(m_palette.outline, m_lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void CharacterPainter::paintTail(QPainter& painter, const Tail& tail) const {
    switch (m_features.tail) {
        case TailStyle::Bushy:
            paintBushyTail(painter, tail);
            return;
        case TailStyle::Puff:
            paintPuffTail(painter, tail);
            return;
        case TailStyle::Spiked:
            paintSpikedTail(painter, tail);
            return;
    }
}

void CharacterPainter::paintBushyTail(QPainter& painter, const Tail& tail) const {
    const QPainterPath shape = tailShape(tail);
    fillShaded(painter, shape, m_palette.fur, tail.thickness * 0.28);
    // The cream tip is a circle round the tail's end, cut to the tail's shape so that only the
    // part on the fur shows. Its radius follows the tail's length: a length of 100 gives 26.
    painter.save();
    painter.setClipPath(shape);
    QPainterPath tip;
    const double tipRadius = tail.length * 0.26;
    tip.addEllipse(tailTip(tail), tipRadius, tipRadius);
    fillShaded(painter, tip, m_palette.cream, tail.thickness * 0.2);
    painter.restore();
    strokeLine(painter, shape);
}

void CharacterPainter::paintPuffTail(QPainter& painter, const Tail& tail) const {
    // A ball that sits on the rump and bobs with the pose's tail.
    const double radius = tail.thickness * 0.62;
    // Direction and curl are in degrees and are converted for the trigonometry.
    const double heading = tail.direction * std::numbers::pi / 180;
    // The centre lies a little out from the base along the tail's direction, and a positive curl
    // lifts it. With thickness 50 the ball has radius 31 and sits 15 from the base, and a curl of
    // 30 raises it by 3.
    const QPointF center =
        tail.base + QPointF(std::cos(heading), std::sin(heading)) * (tail.thickness * 0.3) +
        QPointF(0, -std::sin(tail.curl * std::numbers::pi / 180) * tail.thickness * 0.12);
    const QPainterPath shape = furryOval({center, radius, radius * 0.94, 0}, 11, 0.14);
    fillShaded(painter, shape, m_palette.cream, radius * 0.3);
    strokeLine(painter, shape);
}

void CharacterPainter::paintSpikedTail(QPainter& painter, const Tail& tail) const {
    // The plates come first so that the tail painted over them hides their roots.
    paintPlates(painter,
                platesShape(taperedTailRim(tail, 0.22, 0.82, 4), tail.thickness * 0.42,
                            tail.thickness * 0.55, 0.84),
                tail.thickness * 0.1);
    const QPainterPath shape = taperedTailShape(tail);
    fillShaded(painter, shape, m_palette.fur, tail.thickness * 0.25);
    strokeLine(painter, shape);
}

// Shared by the back and the tail so both rows get the same colours and line; only the shading
// depth differs.
void CharacterPainter::paintPlates(QPainter& painter, const QPainterPath& plates,
                                   double depth) const {
    fillShaded(painter, plates, m_palette.plates, depth);
    strokeLine(painter, plates);
}

void CharacterPainter::paintLeg(QPainter& painter, const Leg& leg, const Tone& tone) const {
    // A paw this small means the leg is hidden in this pose, for instance tucked under a lying
    // body. Without the early return a sliver of leg and its line would still be painted.
    if (leg.pawRx <= 0.5) {
        return;
    }
    const QPainterPath shape = legShape(leg);
    fillShaded(painter, shape, tone, leg.width * 0.3);
    painter.save();
    // The paw ellipse is slightly larger than the paw itself, so the cream reaches the leg's edge;
    // the clip trims the excess.
    painter.setClipPath(shape);
    QPainterPath paw;
    paw.addEllipse(leg.foot, leg.pawRx * 1.05, leg.pawRy * 1.1);
    // The side is told from the tone the caller passed, so a palette needs different base colours
    // for near and far fur if the near paws are to keep the plain cream.
    const bool far = tone.base == m_palette.farFur.base;
    // A tone lists light, base and shadow in that order. The far paw moves each one step darker:
    // base serves as light, shadow as base, and a still darker shade as shadow.
    const Tone pawTone =
        far ? Tone{m_palette.cream.base, m_palette.cream.shadow, m_palette.cream.shadow.darker(112)}
            : m_palette.cream;
    fillShaded(painter, paw, pawTone, leg.pawRy * 0.5);
    painter.restore();
    strokeLine(painter, shape);
}

void CharacterPainter::paintBody(QPainter& painter, const Pose& pose) const {
    if (m_features.backPlates) {
        // Along the back whichever way the body leans: the pet always faces right.
        paintPlates(painter, platesShape(ovalRim(pose.body, 196, 284, 5), 17, 22), 3.5);
    }
    const QPainterPath shape = furryOval(pose.body, 26, 0.035);
    // Depth follows the smaller radius so the shadow stays in proportion when the body is flat:
    // radii of 60 and 40 give 8.8.
    fillShaded(painter, shape, m_palette.fur, std::min(pose.body.rx, pose.body.ry) * 0.22);
    painter.save();
    // The belly oval may reach past the body in some poses; the clip keeps the cream on the fur.
    painter.setClipPath(shape);
    fillShaded(painter, furryOval(pose.belly, 12, 0.06), m_palette.cream,
               std::min(pose.belly.rx, pose.belly.ry) * 0.2);
    painter.restore();
    strokeLine(painter, shape);
}

void CharacterPainter::paintThigh(QPainter& painter, const Oval& thigh) const {
    // As with the legs, a radius of half a unit or less means there is no thigh to show.
    if (thigh.rx <= 0.5) {
        return;
    }
    const QPainterPath shape = furryOval(thigh, 10, 0.05, 200, 340);
    fillShaded(painter, shape, m_palette.fur, std::min(thigh.rx, thigh.ry) * 0.3);
    strokeLine(painter, shape);
}

// Works in the head's frame, so paintHead must have moved and tilted the painter beforehand. The
// far flag selects the darker fur that sets the far ear back. The line is stroked last because the
// inner ear is filled without a clip.
void CharacterPainter::paintEar(QPainter& painter, const Ear& poseEar, double radius,
                                bool far) const {
    const Ear ear = styled(poseEar, m_features.ears);
    if (m_features.ears == EarStyle::Lop) {
        const QPainterPath outer = lopEarShape(ear, radius, 1.0);
        fillShaded(painter, outer, far ? m_palette.farFur : m_palette.fur, ear.width * 0.2);
        // Only the far lop ear shows its inside; the near one hangs with its outer side towards
        // the viewer.
        if (far) {
            painter.fillPath(lopEarShape(ear, radius, 0.6), m_palette.farInnerEar);
        }
        strokeLine(painter, outer);
        return;
    }
    const QPainterPath outer = earShape(ear, radius, 1.0, 0.0);
    // Horns take one colour on both sides and have no inner ear.
    if (m_features.ears == EarStyle::Horn) {
        fillShaded(painter, outer, m_palette.horn, ear.width * 0.25);
        strokeLine(painter, outer);
        return;
    }
    fillShaded(painter, outer, far ? m_palette.farFur : m_palette.fur, ear.width * 0.2);
    painter.fillPath(earShape(ear, radius, 0.62, 0.16),
                     far ? m_palette.farInnerEar : m_palette.innerEar);
    strokeLine(painter, outer);
}

void CharacterPainter::paintHead(QPainter& painter, const Pose& pose) const {
    const double r = pose.headRadius;
    const Face& face = pose.face;
    // From here to the matching restore the head's centre is the origin and the tilt is applied,
    // so the head parts use plain offsets in head radii. The inner save further down guards only
    // the clip.
    painter.save();
    painter.translate(pose.head);
    painter.rotate(pose.headTilt);

    // Lop ears hang over the side of the head: the near one is drawn after it.
    const bool lop = m_features.ears == EarStyle::Lop;
    // The far ear always goes under the head, whose outline then covers its root. An upright near
    // ear is treated the same way.
    paintEar(painter, pose.farEar, r, true);
    if (!lop) {
        paintEar(painter, pose.nearEar, r, false);
    }

    if (m_features.tuft) {
        paintTuft(painter, r);
    }

    const QPainterPath shape = furryOval({QPointF(0, 0), r * 1.05, r * 0.95, 0}, 22, 0.07, 15, 165);
    fillShaded(painter, shape, m_palette.fur, r * 0.16);
    painter.save();
    painter.setClipPath(shape);
    // The cream patch follows the face centre, so it slides sideways with the turn and can run
    // past the head's edge; the clip cuts it there.
    const QPointF center = faceCenter(face, r);
    fillShaded(painter,
               furryOval({center + QPointF(0, 0.5 * r), 0.62 * r, 0.4 * r, 0}, 14, 0.05, 180, 360),
               m_palette.cream, r * 0.08);
    painter.restore();
    strokeLine(painter, shape);
    if (lop) {
        paintEar(painter, pose.nearEar, r, false);
    }

    // Eyes and muzzle come after the near lop ear, so an ear that hangs close to the face cannot
    // cover them.
    paintEyes(painter, face, r);
    paintMuzzle(painter, face, r);
    painter.restore();
}

// Two locks with a notch between them, in head radii. The lower corners at -0.86 lie inside the
// head, whose top is near -0.95, so the head painted afterwards hides the tuft's base.
void CharacterPainter::paintTuft(QPainter& painter, double r) const {
    QPainterPath tuft;
    tuft.moveTo(-0.24 * r, -0.86 * r);
    tuft.quadTo(-0.16 * r, -1.08 * r, -0.04 * r, -1.14 * r);
    tuft.quadTo(-0.06 * r, -1.02 * r, 0.0, -0.96 * r);
    tuft.quadTo(0.08 * r, -1.12 * r, 0.22 * r, -1.1 * r);
    tuft.quadTo(0.16 * r, -1.0 * r, 0.2 * r, -0.86 * r);
    tuft.closeSubpath();
    fillShaded(painter, tuft, m_palette.fur, r * 0.05);
    strokeLine(painter, tuft);
}

void CharacterPainter::paintEyes(QPainter& painter, const Face& face, double r) const {
    const QPointF center = faceCenter(face, r);
    // The near eye is the left one, as the face turns to the right. With radius 50 and turn 1 the
    // eyes sit 17 left and 14 right of the face centre, and the far one narrows from 7.75 to 6.51
    // at normal eye size, which gives the look of depth.
    const QPointF nearEye = center + QPointF(-0.34 * r, -0.04 * r);
    const QPointF farEye = center + QPointF((0.34 - 0.06 * face.turn) * r, -0.04 * r);
    const double rx = 0.155 * r * face.eyeSize;
    const double ry = 0.215 * r * face.eyeSize;

    // The cheeks go under the eyes, and the far cheek shrinks with the turn like the far eye.
    if (face.blush > 0) {
        const QColor blush = faded(m_palette.blush, 0.55 * face.blush);
        painter.setPen(Qt::NoPen);
        painter.setBrush(blush);
        painter.drawEllipse(nearEye + QPointF(-0.06 * r, 0.3 * r), 0.14 * r, 0.08 * r);
        painter.drawEllipse(farEye + QPointF(0.08 * r, 0.3 * r), 0.12 * r * (1 - 0.2 * face.turn),
                            0.08 * r);
        painter.setBrush(Qt::NoBrush);
    }
    paintEye(painter, nearEye, rx, ry, face);
    paintEye(painter, farEye, rx * (1 - 0.16 * face.turn), ry, face);
}

// Picks one of three drawings: squeezed shut with joy, closed, or open with pupil and shine. Joy
// is tested first, so it wins over the openness in the pose.
void CharacterPainter::paintEye(QPainter& painter, QPointF c, double rx, double ry,
                                const Face& face) const {
    // The line grows with the eye but never gets thinner than 1.3 times the inner line, so a shut
    // eye stays readable on small figures.
    const QPen line(m_palette.eye, std::max(m_lineWidth * 1.3, rx * 0.42), Qt::SolidLine,
                    Qt::RoundCap, Qt::RoundJoin);
    if (face.happy >= 0.5) {
        // ^ ^ : squeezed shut with joy.
        QPainterPath arc;
        arc.moveTo(c + QPointF(-rx * 1.05, ry * 0.3));
        arc.quadTo(c + QPointF(0, -ry * 0.85), c + QPointF(rx * 1.05, ry * 0.3));
        painter.strokePath(arc, line);
        return;
    }
    // Joy narrows the eye before the arc takes over. For a fully open eye, happy 0.25 gives 0.6
    // and values just under 0.5 give slightly more than 0.2, so the change to the arc comes when
    // the eye is nearly shut.
    const double open = face.eyeOpen * (1 - 1.6 * face.happy);
    if (open < 0.2) {
        // Closed: a soft downward curve.
        QPainterPath arc;
        arc.moveTo(c + QPointF(-rx * 1.05, ry * 0.05));
        arc.quadTo(c + QPointF(0, ry * 0.55), c + QPointF(rx * 1.05, ry * 0.05));
        painter.strokePath(arc, line);
        return;
    }
    const double grow = 1 + 0.18 * face.startle;
    const double eyeRx = rx * grow;
    const double eyeRy = ry * grow * open;
    // The centre sinks as the eye closes, so the top falls further than the bottom rises. At open
    // 0.5 without startle the top drops by 0.675 ry and the bottom rises by 0.325 ry.
    const QPointF eyeCenter = c + QPointF(0, ry * (1 - open) * 0.35);
    QPainterPath eye;
    eye.addEllipse(eyeCenter, eyeRx, eyeRy);
    // A look of 1 moves the pupil by 0.3 of the eye's radius. The startled pupil, half the eye
    // wide, then reaches 0.8 and stays within the white.
    const QPointF look(face.lookX * eyeRx * 0.3, face.lookY * eyeRy * 0.3);

    painter.save();
    painter.setClipPath(eye);
    if (face.startle >= 0.5) {
        painter.fillPath(eye, m_palette.sclera);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_palette.eye);
        painter.drawEllipse(eyeCenter + look, eyeRx * 0.5, eyeRy * 0.52);
        painter.setBrush(m_palette.eyeShine);
        // Both radii of a shine come from the eye's width, so it stays round while the eye
        // narrows; the clip cuts what no longer fits.
        painter.drawEllipse(eyeCenter + look + QPointF(-eyeRx * 0.18, -eyeRy * 0.2), eyeRx * 0.17,
                            eyeRx * 0.17);
    } else {
        painter.fillPath(eye, m_palette.eye);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_palette.iris);
        painter.drawEllipse(eyeCenter + look + QPointF(0, eyeRy * 0.62), eyeRx * 0.85,
                            eyeRy * 0.55);
        painter.setBrush(m_palette.eyeShine);
        painter.drawEllipse(eyeCenter + look + QPointF(-eyeRx * 0.28, -eyeRy * 0.36), eyeRx * 0.42,
                            eyeRx * 0.42);
        painter.drawEllipse(eyeCenter + look + QPointF(eyeRx * 0.38, eyeRy * 0.34), eyeRx * 0.18,
                            eyeRx * 0.18);
    }
    painter.restore();
    // Stroked after the restore so the clip does not take the outer half of the line.
    if (face.startle >= 0.5) {
        painter.strokePath(eye, QPen(m_palette.outline, m_lineWidth * 0.9));
    }
    if (open < 0.95) {
        // The upper lid as it comes down.
        QPainterPath lid;
        // The curve peaks at 0.75 of the eye's height above its centre, halfway between its end
        // height and its control point, so it lies across the upper part of the eye.
        lid.moveTo(eyeCenter + QPointF(-eyeRx * 1.1, -eyeRy * 0.2));
        lid.quadTo(eyeCenter + QPointF(0, -eyeRy * 1.3),
                   eyeCenter + QPointF(eyeRx * 1.1, -eyeRy * 0.2));
        painter.strokePath(lid, QPen(m_palette.eye, m_lineWidth, Qt::SolidLine, Qt::RoundCap));
    }
}

void CharacterPainter::paintMuzzle(QPainter& painter, const Face& face, double r) const {
    const QPointF center = faceCenter(face, r);
    const QPointF nose = center + QPointF(0.02 * r * face.turn, 0.2 * r);
    const QPen line(m_palette.outline, m_lineWidth * 0.95, Qt::SolidLine, Qt::RoundCap,
                    Qt::RoundJoin);

    const QPointF mouthTop = nose + QPointF(0, 0.07 * r);
    // Below this opening the mouth counts as closed; an open shape would be too flat to fill.
    // Mouth width has no effect on the closed form.
    if (face.mouthOpen < 0.08) {
        // A small "w".
        QPainterPath mouth;
        const double w = 0.11 * r;
        mouth.moveTo(mouthTop + QPointF(-w, 0.02 * r));
        mouth.quadTo(mouthTop + QPointF(-w * 0.5, 0.1 * r), mouthTop);
        mouth.quadTo(mouthTop + QPointF(w * 0.5, 0.1 * r), mouthTop + QPointF(w, 0.02 * r));
        painter.strokePath(mouth, line);
    } else {
        // The mouth widens a little as it opens. With radius 50, opening 1 and width 1, the half
        // width is 5, h is 12 and the lowest point lies 15 below the top.
        const double w = 0.1 * r * face.mouthWidth * (0.7 + 0.3 * face.mouthOpen);
        const double h = 0.24 * r * face.mouthOpen;
        QPainterPath mouth;
        mouth.moveTo(mouthTop + QPointF(-w, 0));
        mouth.quadTo(mouthTop + QPointF(0, -0.02 * r), mouthTop + QPointF(w, 0));
        mouth.cubicTo(mouthTop + QPointF(w, h * 0.9), mouthTop + QPointF(w * 0.5, h * 1.25),
                      mouthTop + QPointF(0, h * 1.25));
        mouth.cubicTo(mouthTop + QPointF(-w * 0.5, h * 1.25), mouthTop + QPointF(-w, h * 0.9),
                      mouthTop + QPointF(-w, 0));
        mouth.closeSubpath();
        painter.fillPath(mouth, m_palette.mouth);
        painter.save();
        painter.setClipPath(mouth);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_palette.tongue);
        // The tongue is an ellipse centred near the bottom of the mouth and reaching below it. The
        // clip leaves just its upper part, and the line is stroked afterwards over its edge.
        painter.drawEllipse(mouthTop + QPointF(0, h * 1.15), w * 0.75, h * 0.5);
        painter.restore();
        painter.strokePath(mouth, line);
    }

    // The nose goes last so that it lies over the top of the mouth line.
    QPainterPath nosePath;
    const double nw = 0.075 * r;
    const double nh = 0.06 * r;
    nosePath.moveTo(nose + QPointF(-nw, -nh * 0.6));
    nosePath.quadTo(nose + QPointF(0, -nh * 1.1), nose + QPointF(nw, -nh * 0.6));
    nosePath.quadTo(nose + QPointF(nw * 0.9, nh * 0.2), nose + QPointF(0, nh));
    nosePath.quadTo(nose + QPointF(-nw * 0.9, nh * 0.2), nose + QPointF(-nw, -nh * 0.6));
    nosePath.closeSubpath();
    painter.fillPath(nosePath, m_palette.nose);
    painter.setPen(Qt::NoPen);
    painter.setBrush(faded(m_palette.eyeShine, 0.8));
    painter.drawEllipse(nose + QPointF(-nw * 0.35, -nh * 0.45), nw * 0.3, nh * 0.22);
}

// Positions are taken from the head's centre in the picture's frame, so bubbles, hearts and marks
// keep upright when the head tilts. Each effect scales with the head radius.
void CharacterPainter::paintEffects(QPainter& painter, const Pose& pose) const {
    const double r = pose.headRadius;
    const Effects& effects = pose.effects;
    if (effects.sleepBubbles > 0) {
        // Round bubbles rather than a "z": the frame is mirrored when the pet faces left,
        // and a letter would then read backwards.
        const double shown = std::clamp(effects.sleepBubbles, 0.0, 1.0);
        struct Bubble {
            QPointF at;  // in head radii from the head's centre
            double radius;
        };
        static constexpr Bubble bubbles[] = {
            {{0.36, -0.98}, 0.11}, {{0.52, -1.3}, 0.15}, {{0.74, -1.7}, 0.2}};
        for (std::size_t i = 0; i < std::size(bubbles); ++i) {
            // Each appears in turn as the marks fade in.
            const double grown = std::clamp(shown * 3 - static_cast<double>(i), 0.0, 1.0);
            if (grown <= 0) {
                continue;
            }
            const QPointF center = pose.head + bubbles[i].at * r;
            const double radius = bubbles[i].radius * r * (0.6 + 0.4 * grown);
            painter.save();
            painter.setOpacity(grown);
            painter.setPen(Qt::NoPen);
            painter.setBrush(faded(m_palette.bubble, 0.85));
            painter.drawEllipse(center, radius, radius);
            painter.fillPath(bubbleRimShape(center, radius, std::max(1.5, radius * 0.2)),
                             m_palette.bubbleRim);
            painter.setBrush(m_palette.eyeShine);
            painter.drawEllipse(center + QPointF(0, -radius * 0.42), radius * 0.28, radius * 0.2);
            painter.restore();
        }
    }
    for (std::size_t i = 0; i < effects.hearts.size(); ++i) {
        const double progress = effects.hearts[i];
        // Values outside 0 to 1 mean the heart has not started or is already over. A clip can
        // therefore pass its running time without any check of its own.
        if (progress < 0 || progress > 1) {
            continue;
        }
        const HeartFlight flight = heartFlight(progress);
        const QPointF start =
            pose.head + (i == 0 ? QPointF(1.05 * r, -0.4 * r) : QPointF(-1.15 * r, -0.2 * r));
        painter.save();
        painter.setOpacity(flight.opacity);
        const QPainterPath heart = heartShape(start + flight.offset, 0.36 * r);
        fillShaded(painter, heart,
                   {m_palette.heart.lighter(130), m_palette.heart, m_palette.heart.darker(125)},
                   0.06 * r);
        painter.restore();
    }
    if (effects.startleMarks > 0) {
        const QPen pen(faded(m_palette.outline, effects.startleMarks), m_lineWidth * 1.5,
                       Qt::SolidLine, Qt::RoundCap);
        // With y growing downwards, negative angles point up and to the right, so the strokes fan
        // out from nearly overhead to the side the pet faces. At radius 50 each runs from 61 to
        // 72.5 from the head's centre.
        for (const double angle : {-75.0, -50.0, -25.0}) {
            const double a = angle * std::numbers::pi / 180;
            const QPointF direction(std::cos(a), std::sin(a));
            QPainterPath mark;
            mark.moveTo(pose.head + direction * (1.22 * r));
            mark.lineTo(pose.head + direction * (1.45 * r));
            painter.strokePath(mark, pen);
        }
    }
}

}  // namespace pomi::art
