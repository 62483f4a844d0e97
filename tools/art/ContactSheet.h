#pragma once

#include <QColor>
#include <QImage>

#include <vector>

namespace pomi::art {

// Frames side by side in rows of `columns`, each shrunk by `scale`, on a plain background,
// with a thin line where the floor is.
QImage contactSheet(const std::vector<QImage>& frames, int columns, double scale,
                    const QColor& background);

}  // namespace pomi::art
