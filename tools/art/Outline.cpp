/*
 * Puts a coloured rim around whatever is opaque in a picture. The neighbour offsets within the
 * rim's width are worked out once with their weights, then each pixel takes its rim strength from
 * the strongest neighbour. The picture is painted over the rim at the end, so the result keeps the
 * size of the input and a rim that would pass its border is cut off.
 */
#include "art/Outline.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace pomi::art {
namespace {

struct Tap {
    int dx;
    int dy;
    float weight;  // coverage of a disc of the outline width at this offset
};

// For a width of 2.4, an offset 2 px away weighs 1, one 3 px away weighs 0.4, and from 3.4 px on
// the weight is 0 and the offset is dropped.
std::vector<Tap> discTaps(double width) {
    std::vector<Tap> taps;
    const int reach = static_cast<int>(std::ceil(width + 1));
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            // The edge of a pixel lies half a pixel from its centre.
            const double weight = std::clamp(width + 1 - std::hypot(dx, dy), 0.0, 1.0);
            if (weight > 0) {
                taps.push_back({dx, dy, static_cast<float>(weight)});
            }
        }
    }
    return taps;
}

}  // namespace

QImage addOutline(const QImage& picture, double width, const QColor& color) {
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = source.width();
    const int h = source.height();

    std::vector<float> alpha(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            alpha[static_cast<std::size_t>(y) * w + x] = qAlpha(line[x]) / 255.0f;
        }
    }

    const std::vector<Tap> taps = discTaps(width);
    QImage result(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < w; ++x) {
            float rim = 0;
            for (const Tap& tap : taps) {
                const int sx = x + tap.dx;
                const int sy = y + tap.dy;
                if (sx < 0 || sy < 0 || sx >= w || sy >= h) {
                    continue;
                }
                // Takes the largest value instead of a sum, so overlapping or nearby parts don't
                // make the rim heavier.
                rim = std::max(rim, alpha[static_cast<std::size_t>(sy) * w + sx] * tap.weight);
            }
            const int a = static_cast<int>(std::lround(rim * color.alpha()));
            // The image format stores colours already multiplied by their alpha.
            line[x] = qPremultiply(qRgba(color.red(), color.green(), color.blue(), a));
        }
    }

    // The rim also lies beneath the picture itself, so half-transparent edge pixels blend into the
    // outline colour and leave no gap.
    QPainter painter(&result);
    painter.drawImage(0, 0, source);
    painter.end();
    return result;
}

}  // namespace pomi::art
