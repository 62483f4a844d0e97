#pragma once

#include <QImage>

namespace pomi::art {

// The picture with at most `colors` colours (2..256), as an indexed image whose palette keeps
// transparency. Median cut over the colours in use, without dithering, so flat areas stay
// flat and the PNG stays small. Deterministic.
QImage reduceColors(const QImage& picture, int colors);

}  // namespace pomi::art
