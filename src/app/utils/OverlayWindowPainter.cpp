/*
 * Takes changed regions from the paint capture and brings each rectangle to the window, either as
 * stamps the desktop accepts or as pixels rendered into a reused buffer. The capture both triggers
 * the drawing and, called back from it, supplies the stamps and pixels.
 */
#include "app/utils/OverlayWindowPainter.h"

#include <QImage>
#include <algorithm>

namespace pomi::app {

namespace {

// The most pixels painted at once: a band of a quarter of a megapixel (1 MB).
constexpr int kBandPixels = 256 * 1024;

}  // namespace

OverlayWindowPainter::OverlayWindowPainter(QWidget& window, platform::Desktop& desktop)
    : QObject(&window),
      m_window(window),
      m_desktop(desktop),
      m_capture(new PaintCapture(window, [this](const QRegion& changed) { draw(changed); })) {}

void OverlayWindowPainter::draw(const QRegion& changed) {
    const auto handle = static_cast<platform::NativeWindow>(m_window.winId());
    for (const QRect& rect : changed.intersected(m_window.rect())) {
        const platform::Rect area{rect.x(), rect.y(), static_cast<std::uint32_t>(rect.width()),
                                  static_cast<std::uint32_t>(rect.height())};
        // Pictures the desktop keeps cost only a copy there; their pixels are not sent again.
        if (m_capture->stamp(rect, m_stamps) && m_desktop.stampOnWindow(handle, area, m_stamps))
            continue;
        // A rectangle 1920 pixels wide gets 262144 / 1920 = 136 rows a band; one wider than the
        // limit still gets a single row, so the loop moves on.
        const int bandHeight = std::max(1, kBandPixels / rect.width());
        for (int top = rect.top(); top <= rect.bottom(); top += bandHeight) {
            const QRect band(rect.left(), top, rect.width(),
                             std::min(bandHeight, rect.bottom() + 1 - top));
            // Cleared for each band, because render() can return without painting outside the
            // window's shape and the previous band's pixels would be sent instead.
            m_band.assign(
                static_cast<std::size_t>(band.width()) * static_cast<std::size_t>(band.height()),
                0);
            const int stride = band.width() * static_cast<int>(sizeof(std::uint32_t));
            QImage image(reinterpret_cast<uchar*>(m_band.data()), band.width(), band.height(),
                         stride, QImage::Format_ARGB32_Premultiplied);
            m_capture->render(image, band.topLeft(), band);
            m_desktop.drawOnWindow(handle,
                                   {band.x(), band.y(), static_cast<std::uint32_t>(band.width()),
                                    static_cast<std::uint32_t>(band.height())},
                                   m_band.data(), stride);
        }
    }
}

}  // namespace pomi::app
