#pragma once

#include "art/Features.h"
#include "art/Palette.h"
#include "art/Pose.h"

#include <QImage>
#include <QSize>

class QPainter;
class QPainterPath;

namespace pomi::art {

// Draws a creature in a pose onto a transparent picture: Pomi unless told otherwise.
class CharacterPainter {
public:
    // Widths in pixels of the picture: `lineWidth` for the lines inside the figure,
    // `outlineWidth` for the rim around its silhouette.
    CharacterPainter(double lineWidth, double outlineWidth, Palette palette = {},
                     Features features = {});

    // The pose on a picture of `size`, drawn `density` times finer: a picture of size ×
    // density pixels, lines and rim as wide as on the plain picture.
    QImage render(const Pose& pose, QSize size, int density = 1) const;

    // Only the head and ears, for the application icon.
    QImage renderPortrait(const Pose& pose, QSize size) const;

private:
    void paintTail(QPainter& painter, const Tail& tail) const;
    void paintBushyTail(QPainter& painter, const Tail& tail) const;
    void paintPuffTail(QPainter& painter, const Tail& tail) const;
    void paintSpikedTail(QPainter& painter, const Tail& tail) const;
    void paintPlates(QPainter& painter, const QPainterPath& plates, double depth) const;
    void paintLeg(QPainter& painter, const Leg& leg, const Tone& tone) const;
    void paintBody(QPainter& painter, const Pose& pose) const;
    void paintThigh(QPainter& painter, const Oval& thigh) const;
    void paintHead(QPainter& painter, const Pose& pose) const;
    void paintEar(QPainter& painter, const Ear& ear, double radius, bool far) const;
    void paintTuft(QPainter& painter, double radius) const;
    void paintEyes(QPainter& painter, const Face& face, double radius) const;
    void paintEye(QPainter& painter, QPointF center, double rx, double ry, const Face& face) const;
    void paintMuzzle(QPainter& painter, const Face& face, double radius) const;
    void paintEffects(QPainter& painter, const Pose& pose) const;
    void fillShaded(QPainter& painter, const QPainterPath& shape, const Tone& tone,
                    double depth) const;
    void strokeLine(QPainter& painter, const QPainterPath& shape) const;
    QImage finish(const QImage& layer, int density) const;

    Palette m_palette;
    Features m_features;
    double m_lineWidth;
    double m_outlineWidth;
};

}  // namespace pomi::art
