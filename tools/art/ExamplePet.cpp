/*
 * Draws one example pet as a sprite sheet with one animation per row. Poses are rendered large,
 * shrunk to frames and collected in rows; the climb and crawl frames are made from the walk frames
 * by turning and flipping them. The rows are then painted onto one transparent sheet, whose
 * colours are reduced last, so all frames share one palette.
 */
#include "art/ExamplePet.h"

#include "art/CharacterPainter.h"
#include "art/ColorReduction.h"
#include "art/KeyPoses.h"
#include "art/Palette.h"

#include <QPainter>
#include <QTransform>

#include <vector>

namespace pomi::art {
namespace {

constexpr int kFrame = 128;
constexpr int kColumns = 8;
constexpr int kCycle = 8;

QImage drawn(const Pose& pose, QSize size) {
    const CharacterPainter painter(2.4, 2.9, pipPalette());
    return painter.render(pose, size);
}

// A 256 px drawing shrunk into one frame, standing on its bottom edge.
QImage frame(const QImage& picture) {
    // Keeping the aspect ratio makes the 256 x 300 fall drawing about 109 x 128, so a frame can be
    // narrower than its cell.
    return picture.scaled(kFrame, kFrame, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

QString examplePetSheetPath() {
    return QStringLiteral("docs/example-pet/media/Pip.png");
}

QImage drawExamplePetSheet() {
    const QSize square(256, 256);
    std::vector<std::vector<QImage>> rows;
    rows.push_back({frame(drawn(sittingPose(), square))});
    std::vector<QImage> walk;
    std::vector<QImage> climb;
    std::vector<QImage> crawl;
    for (int i = 0; i < kCycle; ++i) {
        const QImage step = frame(drawn(walkingPose(static_cast<double>(i) / kCycle), square));
        walk.push_back(step);
        climb.push_back(step.transformed(QTransform().rotate(-90)));
        crawl.push_back(step.mirrored(false, true));
    }
    // The order of these calls is the row order on the sheet, because the row index alone sets the
    // height at which a row is painted.
    rows.push_back(walk);
    rows.push_back({frame(drawn(sittingPose(), square))});
    rows.push_back({frame(drawn(sleepingPose(), square))});
    rows.push_back({frame(drawn(fallingPose(), QSize(256, 300)))});
    rows.push_back(climb);
    rows.push_back(crawl);

    QImage sheet(kColumns * kFrame, static_cast<int>(rows.size()) * kFrame,
                 QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and rows with a single picture leave seven cells
    // unpainted.
    sheet.fill(Qt::transparent);
    QPainter painter(&sheet);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < rows[row].size(); ++column) {
            const QImage& picture = rows[row][column];
            // Centred across the frame, on its bottom edge.
            const int x = static_cast<int>(column) * kFrame + (kFrame - picture.width()) / 2;
            // Row 0 ends at y = 128, so a picture 128 high starts at 0 and a lower one further
            // down.
            const int y = static_cast<int>(row + 1) * kFrame - picture.height();
            painter.drawImage(x, y, picture);
        }
    }
    painter.end();
    return reduceColors(sheet, 256);
}

}  // namespace pomi::art
