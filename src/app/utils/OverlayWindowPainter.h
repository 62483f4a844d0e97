#pragma once

#include <QObject>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "app/utils/PaintCapture.h"
#include "platform/Desktop.h"

namespace pomi::app {

// Draws the pet overlay window's pixels onto the window itself, through the desktop, where
// it can (X11): only the parts that changed are painted, a band at a time, so no image of
// the whole desktop is ever held.
class OverlayWindowPainter final : public QObject {
public:
    OverlayWindowPainter(QWidget& window, platform::Desktop& desktop);

private:
    void draw(const QRegion& changed);

    QWidget& m_window;
    platform::Desktop& m_desktop;
    PaintCapture* m_capture;
    std::vector<std::uint32_t> m_band;  // the band being painted, kept from one draw to the next
};

}  // namespace pomi::app
