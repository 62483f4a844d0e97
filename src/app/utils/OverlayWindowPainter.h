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
// the whole desktop is ever held. Where only the pets show, their pictures are stamped.
class OverlayWindowPainter final : public QObject {
public:
    OverlayWindowPainter(QWidget& window, platform::Desktop& desktop);

private:
    void draw(const QRegion& changed);

    QWidget& m_window;
    platform::Desktop& m_desktop;
    PaintCapture* m_capture;
    // Kept from one draw to the next: the band being painted, the pictures being stamped.
    std::vector<std::uint32_t> m_band;
    std::vector<platform::WindowStamp> m_stamps;
};

}  // namespace pomi::app
