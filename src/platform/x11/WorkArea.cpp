/*
 * Starts from the monitor's four edges and moves an edge inward for each strut whose band crosses
 * the monitor; where several do, the deepest wins. The sums are done in 64 bits, so that signed
 * positions and unsigned sizes mix without wrapping.
 */
#include "platform/x11/WorkArea.h"

#include <algorithm>

namespace pomi::platform::x11 {

namespace {

// Half-open ranges [begin, end) on one axis.
bool overlaps(std::int64_t begin, std::int64_t end, std::int64_t otherBegin,
              std::int64_t otherEnd) {
    // Ranges that only touch, such as [0, 30) and [30, 60), do not overlap. An empty range
    // strictly inside another does, which is why the callers test the thickness first.
    return begin < otherEnd && otherBegin < end;
}

}  // namespace

Rect workAreaOf(const Rect& monitor, const std::vector<Strut>& struts, std::uint32_t rootWidth,
                std::uint32_t rootHeight) {
    const std::int64_t monitorLeft = monitor.x;
    const std::int64_t monitorTop = monitor.y;
    const std::int64_t monitorRight = monitorLeft + monitor.width;
    const std::int64_t monitorBottom = monitorTop + monitor.height;
    std::int64_t left = monitorLeft;
    std::int64_t top = monitorTop;
    std::int64_t right = monitorRight;
    std::int64_t bottom = monitorBottom;

    for (const Strut& strut : struts) {
        // Each band: the reserved thickness at one root edge, over its inclusive range.
        if (strut.left > 0 && overlaps(0, strut.left, monitorLeft, monitorRight) &&
            overlaps(strut.leftStartY, std::int64_t{strut.leftEndY} + 1, monitorTop,
                     monitorBottom)) {
            left = std::max<std::int64_t>(left, strut.left);
        }
        // Thickness counts from the root's edge, not the monitor's. With a root 3840 wide, 60
        // reserved on the right begins at 3780, and a monitor ending at 1920 keeps its width.
        const std::int64_t rightEdge = std::int64_t{rootWidth} - strut.right;
        if (strut.right > 0 && overlaps(rightEdge, rootWidth, monitorLeft, monitorRight) &&
            overlaps(strut.rightStartY, std::int64_t{strut.rightEndY} + 1, monitorTop,
                     monitorBottom)) {
            right = std::min(right, rightEdge);
        }
        if (strut.top > 0 && overlaps(0, strut.top, monitorTop, monitorBottom) &&
            overlaps(strut.topStartX, std::int64_t{strut.topEndX} + 1, monitorLeft, monitorRight)) {
            top = std::max<std::int64_t>(top, strut.top);
        }
        const std::int64_t bottomEdge = std::int64_t{rootHeight} - strut.bottom;
        if (strut.bottom > 0 && overlaps(bottomEdge, rootHeight, monitorTop, monitorBottom) &&
            overlaps(strut.bottomStartX, std::int64_t{strut.bottomEndX} + 1, monitorLeft,
                     monitorRight)) {
            bottom = std::min(bottom, bottomEdge);
        }
    }

    // A strut may reach past the monitor. For a monitor from 0 to 1920 and a left strut of 2000,
    // left and then right become 1920: the width is 0 and the unsigned cast cannot wrap.
    left = std::min(left, monitorRight);
    top = std::min(top, monitorBottom);
    right = std::max(right, left);
    bottom = std::max(bottom, top);
    return Rect{static_cast<std::int32_t>(left), static_cast<std::int32_t>(top),
                static_cast<std::uint32_t>(right - left), static_cast<std::uint32_t>(bottom - top)};
}

}  // namespace pomi::platform::x11
