#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

namespace pomi::settings {

// The navigation's 16 px line drawings.
enum class LineIconShape { paw, monitorOnStand, gear, circledInfo };

// Draws `shape` in `box` (drawn for 16 x 16, scaled to the box) with 1.5 px lines.
void paintLineIcon(QPainter& painter, LineIconShape shape, const QRectF& box, const QColor& colour);

}  // namespace pomi::settings
