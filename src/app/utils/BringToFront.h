#pragma once

#include <QWidget>

namespace pomi::app {

// Brings a window back when it was minimised, raises it and gives it the focus.
void focusWindow(QWidget& window);

// Shows a window and focuses it as above.
void bringToFront(QWidget& window);

}  // namespace pomi::app
