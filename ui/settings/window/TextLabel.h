#pragma once

#include <QColor>
#include <QLabel>

namespace pomi::settings {

// A plain line of the settings window's text in the given size, weight and colour.
QLabel* textLabel(const QString& text, int pixelSize, bool bold, const QColor& colour,
                  QWidget* parent = nullptr);

}  // namespace pomi::settings
