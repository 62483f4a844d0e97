#pragma once

#include <QRectF>

#include "engine2d/DrawList.h"

namespace pomi::overlay {

// Where a draw item's picture goes on the overlay, in canvas units.
struct PicturePlacement {
    QRectF rect;
    // The picture is copied at its own size onto whole device pixels: sharp, and a plain
    // copy for the painter. Otherwise (pictures not yet prepared at a new scale) it is
    // stretched over the item's target.
    bool ownSize = false;
};

// A picture prepared at the scale it is drawn at keeps its pixels: it is put on the
// device pixel nearest to its target's corner, inside the whole pixels that the target
// covers (what is repainted when it moves), at its own size.
PicturePlacement placePicture(const engine2d::DrawItem& item, double devicePixelRatio);

}  // namespace pomi::overlay
