#pragma once

#include <QRect>
#include <QRegion>
#include <cstdint>
#include <vector>

#include "engine2d/DrawList.h"

namespace pomi::overlay {

// The canvas pixels that a draw item covers with at least half opacity, where the view
// paints it on a screen of that device pixel ratio: where a window without a compositor
// shows the item, and nothing else. Each picture's own shape is worked out once and kept
// for the last few pictures: a walking pet shows the same few again and again.
class OpaqueShapes {
public:
    QRegion of(const engine2d::DrawItem& item, double devicePixelRatio);
    // The box round those pixels, for a window that is shaped only to take the pointer.
    QRect boxOf(const engine2d::DrawItem& item, double devicePixelRatio);

private:
    struct Kept {
        std::uint64_t picture;
        bool mirrored;
        QRegion pixels;  // in the picture's own pixels
        std::uint64_t lastUsed;
    };
    static constexpr std::size_t kKept = 64;

    const QRegion& pixelsOf(const engine2d::DrawItem& item);

    std::vector<Kept> m_kept;
    std::uint64_t m_uses = 0;
};

}  // namespace pomi::overlay
