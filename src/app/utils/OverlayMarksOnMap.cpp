#include "app/utils/OverlayMarksOnMap.h"

#include <QEvent>

namespace pomi::app {

OverlayMarksOnMap::OverlayMarksOnMap(QWindow& window, platform::Desktop& desktop)
    : QObject(&window), m_window(window), m_desktop(desktop) {
    window.installEventFilter(this);
}

bool OverlayMarksOnMap::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_window && event->type() == QEvent::Expose) {
        const bool exposed = m_window.isExposed();
        if (exposed && !m_exposed) {
            // By the first expose after a map the window manager manages the window again.
            m_desktop.markOverlayWindow(static_cast<platform::NativeWindow>(m_window.winId()));
        }
        m_exposed = exposed;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace pomi::app
