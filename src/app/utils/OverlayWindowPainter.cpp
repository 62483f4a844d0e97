#include "app/utils/OverlayWindowPainter.h"

#include <QImage>
#include <algorithm>
#include <cmath>

namespace pomi::app {

namespace {

// The most pixels painted at once: a band of a quarter of a megapixel (1 MB).
constexpr int kBandPixels = 256 * 1024;

// The fewest points that make whole pixels at a scale: 4 at 1.25, 2 at 1.5, 1 at 2.
int pointsPerWholePixels(qreal ratio) {
    for (int points = 1; points <= 16; ++points) {
        const qreal pixels = points * ratio;
        if (std::abs(pixels - std::round(pixels)) < 1e-6)
            return points;
    }
    return 1;
}

int floorTo(int value, int step) {
    return static_cast<int>(std::floor(static_cast<double>(value) / step)) * step;
}

}  // namespace

OverlayWindowPainter::OverlayWindowPainter(QWidget& window, platform::Desktop& desktop)
    : QObject(&window),
      m_window(window),
      m_desktop(desktop),
      m_capture(new PaintCapture(window, [this](const QRegion& changed) { draw(changed); })) {}

void OverlayWindowPainter::draw(const QRegion& changed) {
    const auto handle = static_cast<platform::NativeWindow>(m_window.winId());
    // The window's own pixels are the screen's; the widgets lay out in points, of which a
    // scaled screen has fewer.
    const qreal ratio = m_window.devicePixelRatioF();
    const int step = pointsPerWholePixels(ratio);
    const auto pixelsOf = [ratio](int points) {
        return static_cast<int>(std::lround(points * ratio));
    };
    for (const QRect& rect : changed.intersected(m_window.rect())) {
        const platform::Rect area{rect.x(), rect.y(), static_cast<std::uint32_t>(rect.width()),
                                  static_cast<std::uint32_t>(rect.height())};
        // Pictures the desktop keeps cost only a copy there; their pixels are not sent again.
        if (ratio == 1 && m_capture->stamp(rect, m_stamps) &&
            m_desktop.stampOnWindow(handle, area, m_stamps))
            continue;
        // Widened to points that fall on whole pixels, so that the pictures' pixels and the
        // screen's stay one on one.
        const int left = floorTo(rect.left(), step);
        const int top = floorTo(rect.top(), step);
        const int right = floorTo(rect.right() + step, step);
        const int bottom = floorTo(rect.bottom() + step, step);
        const int width = pixelsOf(right - left);
        const int rowsPerStep = pixelsOf(step);
        const int bandSteps = std::max(1, kBandPixels / std::max(1, width) / rowsPerStep);
        for (int bandTop = top; bandTop < bottom; bandTop += bandSteps * step) {
            const int bandPoints = std::min(bandSteps * step, bottom - bandTop);
            const QRect band(pixelsOf(left), pixelsOf(bandTop), width, pixelsOf(bandPoints));
            m_band.assign(
                static_cast<std::size_t>(band.width()) * static_cast<std::size_t>(band.height()),
                0);
            const int stride = band.width() * static_cast<int>(sizeof(std::uint32_t));
            QImage image(reinterpret_cast<uchar*>(m_band.data()), band.width(), band.height(),
                         stride, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            m_capture->render(image, QPoint(left, bandTop),
                              QRect(left, bandTop, right - left, bandPoints));
            m_desktop.drawOnWindow(handle,
                                   {band.x(), band.y(), static_cast<std::uint32_t>(band.width()),
                                    static_cast<std::uint32_t>(band.height())},
                                   m_band.data(), stride);
        }
    }
}

}  // namespace pomi::app
