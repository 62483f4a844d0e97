#pragma once

#include <QWidget>

#include "result/Result.h"

namespace pomi::app {

// Lets all pointer input pass through the window (on) or takes it (off). Uses the
// window handle's flag: changing the widget's flags instead would hide the window.
Status setClickThrough(QWidget& window, bool on);

}  // namespace pomi::app
