#include "app/utils/ClickThroughOnMap.h"

#include <QEvent>

namespace pomi::app {

ClickThroughOnMap::ClickThroughOnMap(QWindow& window) : QObject(&window), m_window(window) {
    window.installEventFilter(this);
}

bool ClickThroughOnMap::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_window && event->type() == QEvent::Expose) {
        const bool exposed = m_window.isExposed();
        if (exposed && !m_exposed && m_window.flags().testFlag(Qt::WindowTransparentForInput)) {
            // By the first expose the window manager has taken the window on and listens
            // for shape changes; a toggle makes sure it hears one.
            m_window.setFlag(Qt::WindowTransparentForInput, false);
            m_window.setFlag(Qt::WindowTransparentForInput, true);
        }
        m_exposed = exposed;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace pomi::app
