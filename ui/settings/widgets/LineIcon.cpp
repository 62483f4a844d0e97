/*
 * Draws the navigation's icons as vector paths in a 16 by 16 design space, which paintLineIcon()
 * maps onto the box it is given. pathOf() picks the builder for a shape, and a round-capped pen
 * strokes the resulting path without filling it. Because the painter is scaled and not the path,
 * coordinates and line width stay in design units throughout.
 */
#include "settings/widgets/LineIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace pomi::settings {

namespace {

constexpr double kDesignSize = 16;
constexpr double kLineWidth = 1.5;

QPainterPath paw() {
    QPainterPath path;
    // The pad, a rounded heart-like blob, then four toes in an arc above it.
    path.moveTo(8, 8.2);
    path.cubicTo(10.4, 8.2, 12.6, 10.6, 12.2, 12.6);
    path.cubicTo(11.9, 14.2, 10.0, 14.0, 8, 13.4);
    path.cubicTo(6.0, 14.0, 4.1, 14.2, 3.8, 12.6);
    path.cubicTo(3.4, 10.6, 5.6, 8.2, 8, 8.2);
    path.closeSubpath();
    path.addEllipse(QPointF(2.9, 7.4), 1.25, 1.55);
    path.addEllipse(QPointF(5.7, 4.0), 1.3, 1.7);
    path.addEllipse(QPointF(10.3, 4.0), 1.3, 1.7);
    path.addEllipse(QPointF(13.1, 7.4), 1.25, 1.55);
    return path;
}

QPainterPath monitorOnStand() {
    QPainterPath path;
    path.addRoundedRect(QRectF(1.75, 2.5, 12.5, 8.5), 1.5, 1.5);
    path.moveTo(8, 11);
    path.lineTo(8, 13.75);
    path.moveTo(5, 13.75);
    path.lineTo(11, 13.75);
    return path;
}

QPainterPath gear() {
    QPainterPath path;
    path.addEllipse(QPointF(8, 8), 3.4, 3.4);
    // Eight rays, 45 degrees apart, run from radius 5.2 to 7.0 around the centre. Ray 0 goes from
    // (13.2, 8) to (15, 8).
    for (int ray = 0; ray < 8; ++ray) {
        const double angle = ray * std::numbers::pi / 4;
        path.moveTo(8 + 5.2 * std::cos(angle), 8 + 5.2 * std::sin(angle));
        path.lineTo(8 + 7.0 * std::cos(angle), 8 + 7.0 * std::sin(angle));
    }
    return path;
}

QPainterPath circledInfo() {
    QPainterPath path;
    path.addEllipse(QPointF(8, 8), 6.6, 6.6);
    path.moveTo(8, 7.3);
    path.lineTo(8, 11.4);
    return path;
}

QPainterPath pathOf(LineIconShape shape) {
    switch (shape) {
        case LineIconShape::paw:
            return paw();
        case LineIconShape::monitorOnStand:
            return monitorOnStand();
        case LineIconShape::gear:
            return gear();
        case LineIconShape::circledInfo:
            return circledInfo();
    }
    // Reached only by a value outside the enumerators; the empty path then draws nothing.
    return {};
}

}  // namespace

void paintLineIcon(QPainter& painter, LineIconShape shape, const QRectF& box,
                   const QColor& colour) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(box.topLeft());
    // The scale applies to the pen too: a 32 px box doubles the 1.5 line to 3 px.
    painter.scale(box.width() / kDesignSize, box.height() / kDesignSize);
    QPen pen(colour, kLineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(pathOf(shape));
    if (shape == LineIconShape::circledInfo) {
        // The dot of the "i".
        painter.setPen(Qt::NoPen);
        // Filled without a pen, since a 1.5 outline would widen the dot's radius from 0.95 to 1.7.
        painter.setBrush(colour);
        painter.drawEllipse(QPointF(8, 4.9), 0.95, 0.95);
    }
    painter.restore();
}

}  // namespace pomi::settings
