#pragma once

#include <QWidget>

#include "app/utils/WindowFactory.h"

namespace pomi::app {

// Tells the window manager and panels which style of frame to draw for the window: on X11
// the window's _GTK_THEME_VARIANT, "dark" or "light"; on Windows the desktop window
// manager's immersive dark mode, where it offers it. The system's theme sets nothing, and
// neither does a platform without either.
void applyThemeVariant(QWidget& window, WindowTheme theme);

}  // namespace pomi::app
