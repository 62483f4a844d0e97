#pragma once

#include "result/Result.h"

#include <QImage>
#include <QString>

namespace pomi::art {

// Writes the picture as a maximally compressed PNG, making the folder first.
Status writePng(const QImage& image, const QString& path);

}  // namespace pomi::art
