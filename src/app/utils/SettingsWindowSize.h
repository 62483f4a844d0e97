#pragma once

#include <QSize>

namespace pomi::app {

inline constexpr QSize kSettingsWindowSize{650, 450};

// The settings window's fixed size: 650 x 450, shrunk on each side to the screen's work
// area where that is smaller (the page then scrolls). An empty work area (no screen known)
// leaves the full size.
QSize settingsWindowSize(QSize workArea);

}  // namespace pomi::app
