/*
 * Lays a list of pictures out as a grid on one new image. A first pass finds the largest scaled
 * width and height, which become the size of every cell. A second pass draws the frames into their
 * cells, standing on the bottom edge, so frames of different heights share one floor line.
 */
#include "art/ContactSheet.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace pomi::art {

QImage contactSheet(const std::vector<QImage>& frames, int columns, double scale,
                    const QColor& background) {
    int cellWidth = 1;
    int cellHeight = 1;
    for (const QImage& frame : frames) {
        cellWidth = std::max(cellWidth, static_cast<int>(std::ceil(frame.width() * scale)));
        cellHeight = std::max(cellHeight, static_cast<int>(std::ceil(frame.height() * scale)));
    }
    constexpr int gap = 6;
    const int count = static_cast<int>(frames.size());
    // Three frames with 8 columns give a sheet 3 cells wide. No frames, or a column count of 0,
    // still gives 1, so the divisions by `used` below hold.
    const int used = std::clamp(count, 1, std::max(1, columns));
    // Rounds up: 9 frames over 4 columns need (9 + 3) / 4 = 3 rows.
    const int rows = std::max(1, (count + used - 1) / used);
    QImage sheet(used * (cellWidth + gap) + gap, rows * (cellHeight + gap) + gap,
                 QImage::Format_ARGB32_Premultiplied);
    sheet.fill(background);

    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QColor floor = background.lightness() > 128 ? QColor(200, 60, 60) : QColor(255, 120, 120);
    for (int i = 0; i < count; ++i) {
        const int x = gap + (i % used) * (cellWidth + gap);
        const int bottom = gap + (i / used) * (cellHeight + gap) + cellHeight;
        const QImage& frame = frames[static_cast<std::size_t>(i)];
        const QSizeF size(frame.width() * scale, frame.height() * scale);
        painter.drawImage(QRectF(QPointF(x, bottom - size.height()), size), frame);
        painter.setPen(floor);
        painter.drawLine(x, bottom, x + cellWidth, bottom);
    }
    painter.end();
    return sheet;
}

}  // namespace pomi::art
