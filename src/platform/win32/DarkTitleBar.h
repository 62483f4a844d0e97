#pragma once

#include "platform/Desktop.h"

namespace pomi::platform::win32 {

// Asks the desktop window manager for the dark (or light) frame and title bar of a
// top-level window. False where this Windows does not offer it; the frame then stays as
// the system draws it.
bool useDarkTitleBar(NativeWindow window, bool dark);

}  // namespace pomi::platform::win32
