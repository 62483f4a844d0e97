#pragma once

#include <QObject>
#include <QRegion>
#include <QWidget>

#include "platform/OverlaySurface.h"

namespace pomi::app {

// Puts the pet overlay window on the desktop's overlay surface, where Qt does not show the
// window itself (Wayland's layer shell): what Qt paints in the window is drawn again on the
// surface, the surface takes the pointer where the window's shape is (everywhere while a
// widget holds the mouse, as the pets' menu does), and the pointer over the surface reaches
// the window as Qt's own mouse events. The window must not show on screen by itself.
class OverlaySurfacePresenter final : public QObject {
public:
    OverlaySurfacePresenter(QWidget& window, platform::OverlaySurface& surface);
    ~OverlaySurfacePresenter() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QObject& object);
    void changed(const QRegion& region);
    void present();
    void paint(const platform::OverlayPixels& pixels);
    void followInputShape();
    void deliver(const platform::OverlayPointerEvent& event);
    QPoint origin() const;

    QWidget& m_window;
    platform::OverlaySurface& m_surface;
    QRegion m_changed;    // in the window's coordinates
    QRegion m_lastShape;  // the window's shape when the surface was last drawn
    // What the surface's input region was last made from.
    bool m_inputFollowed = false;
    bool m_inputEverywhere = false;
    QRegion m_inputShape;
    QPoint m_inputOrigin;
    bool m_presentPending = false;
    bool m_rendering = false;
    Qt::MouseButtons m_buttons;
};

}  // namespace pomi::app
