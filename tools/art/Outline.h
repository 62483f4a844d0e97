#pragma once

#include <QColor>
#include <QImage>

namespace pomi::art {

// Returns the picture laid over a solid rim of `width` pixels that follows its outer edge,
// so every silhouette gets one even, anti-aliased outline however its parts overlap.
QImage addOutline(const QImage& picture, double width, const QColor& color);

}  // namespace pomi::art
