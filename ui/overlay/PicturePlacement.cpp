#include "overlay/PicturePlacement.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace pomi::overlay {

namespace {

// The device pixel where a picture `size` device pixels long starts, nearest to `start`
// (canvas units) and within [low, high) canvas units; nullopt when it does not fit or
// the picture is not the target's length.
std::optional<double> deviceStart(double start, double length, int size, double low, double high,
                                  double ratio) {
    if (std::abs(length * ratio - size) > 1) {
        return std::nullopt;
    }
    const double first = std::ceil(low * ratio);
    const double last = std::floor(high * ratio) - size;
    if (last < first) {
        return std::nullopt;
    }
    return std::clamp(std::round(start * ratio), first, last);
}

}  // namespace

PicturePlacement placePicture(const engine2d::DrawItem& item, double devicePixelRatio) {
    const engine2d::Rect& target = item.target;
    const QRectF stretched(target.x, target.y, target.width, target.height);
    const engine2d::PackedPicture& picture = *item.picture;
    if (devicePixelRatio <= 0 || picture.empty()) {
        return {stretched, false};
    }
    const engine2d::PixelRect covered = engine2d::PixelRect::covering(target);
    const auto x = deviceStart(target.x, target.width, picture.width(), covered.x, covered.right(),
                               devicePixelRatio);
    const auto y = deviceStart(target.y, target.height, picture.height(), covered.y,
                               covered.bottom(), devicePixelRatio);
    if (!x || !y) {
        return {stretched, false};
    }
    return {QRectF(*x / devicePixelRatio, *y / devicePixelRatio, picture.width() / devicePixelRatio,
                   picture.height() / devicePixelRatio),
            true};
}

}  // namespace pomi::overlay
