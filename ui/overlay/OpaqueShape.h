#pragma once

#include <QRegion>

#include "engine2d/DrawList.h"

namespace pomi::overlay {

// The canvas pixels that a draw item covers with at least half opacity, where the view
// paints it on a screen of that device pixel ratio: where a window without a compositor
// shows the item, and nothing else.
QRegion opaqueRegion(const engine2d::DrawItem& item, double devicePixelRatio);

}  // namespace pomi::overlay
