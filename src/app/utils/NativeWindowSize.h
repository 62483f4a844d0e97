#pragma once

#include <QSize>
#include <QWidget>

namespace pomi::app {

// A window's inner size in the window system's own (physical) pixels. On X11 it is read
// from the server: rebuilding it from the toolkit's size, which is rounded to whole
// logical pixels, is a pixel off at fractional scales. Elsewhere, and for a window the
// server cannot tell about, the toolkit's size times its scale.
QSize nativeWindowSize(const QWidget& window);

}  // namespace pomi::app
