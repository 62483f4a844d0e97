#pragma once

#include <QWidget>

#include "platform/Desktop.h"
#include "result/Result.h"

namespace pomi::app {

// Lets all pointer input pass through the window (on) or takes it (off), through the
// desktop's input pass-through: the window's type, states and shape stay as they are. The
// window remembers the mode it was last switched to, so a switch to the mode it has asks
// nothing of the window system.
Status setClickThrough(platform::Desktop& desktop, QWidget& window, bool on);

}  // namespace pomi::app
