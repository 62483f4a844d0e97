#include "settings/frontend/ContextMenuBlocker.h"

#include <QApplication>
#include <QEvent>

namespace pomi::settings {

ContextMenuBlocker::ContextMenuBlocker(QWidget& window) : m_window(&window) {
    // Context-menu events go to the widget under the pointer, so only an application-wide
    // filter sees them for every widget of the window.
    QApplication::instance()->installEventFilter(this);
}

ContextMenuBlocker::~ContextMenuBlocker() {
    QApplication::instance()->removeEventFilter(this);
}

bool ContextMenuBlocker::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ContextMenu || !watched->isWidgetType() || m_window.isNull()) {
        return false;
    }
    const auto* widget = static_cast<QWidget*>(watched);
    return widget == m_window || m_window->isAncestorOf(widget);
}

}  // namespace pomi::settings
