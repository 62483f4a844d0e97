#pragma once

class QScrollBar;

namespace pomi::settings {

// Draws a scroll bar in the window's own colours, whatever the desktop's style: a thin
// rounded grey handle on a clear track, without arrows.
void makeSlim(QScrollBar& bar);

}  // namespace pomi::settings
