#pragma once

#include <QObject>
#include <QRegion>
#include <QWidget>
#include <vector>

#include "app/utils/PaintCapture.h"
#include "platform/OverlaySurface.h"

namespace pomi::app {

// The window property by which the overlay's view says that the pets take no pointer (the
// user switched touching off): the surface then lets every click through, as an X11 window
// with an empty input shape does.
inline constexpr const char* kTakesNoPointerProperty = "takesNoPointer";

// Puts the pet overlay window on the desktop's overlay surface, where Qt does not show the
// window itself (Wayland's layer shell): what the window's widgets paint is drawn on the
// surface and nowhere else, the surface takes the pointer where the window's shape is (everywhere
// while a widget holds the mouse, as the pets' menu does), and the pointer over the surface reaches
// the window as Qt's own mouse events. The window must not show on screen by itself.
class OverlaySurfacePresenter final : public QObject {
    Q_OBJECT

public:
    OverlaySurfacePresenter(QWidget& window, platform::OverlaySurface& surface);
    ~OverlaySurfacePresenter() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void present();
    platform::Rect paint(const platform::OverlayPixels& pixels);
    void followInputShape();
    void deliver(const platform::OverlayPointerEvent& event);
    QPoint origin() const;

    QWidget& m_window;
    platform::OverlaySurface& m_surface;
    PaintCapture* m_capture;
    std::vector<platform::Rect> m_shownBoxes;  // kept from one present to the next
    // What the surface's input region was last made from.
    bool m_inputFollowed = false;
    bool m_inputEverywhere = false;
    bool m_inputNowhere = false;
    QRegion m_inputShape;
    QPoint m_inputOrigin;
    Qt::MouseButtons m_buttons;
};

}  // namespace pomi::app
