#include "settings/frontend/ContextMenuBlocker.h"

#include <QChildEvent>
#include <QEvent>

namespace pomi::settings {

// Context-menu events go to the widget under the pointer, so every widget of the window is
// watched, those added later too. An application-wide filter would see every event of the
// process instead, the overlay's twenty-four frames a second among them.
ContextMenuBlocker::ContextMenuBlocker(QWidget& window) : m_window(&window) {
    watch(window);
}

ContextMenuBlocker::~ContextMenuBlocker() {
    if (m_window)
        forget(*m_window);
}

void ContextMenuBlocker::watch(QObject& object) {
    object.installEventFilter(this);
    for (QObject* child : object.children()) {
        if (child->isWidgetType())
            watch(*child);
    }
}

void ContextMenuBlocker::forget(QObject& object) {
    object.removeEventFilter(this);
    for (QObject* child : object.children()) {
        if (child->isWidgetType())
            forget(*child);
    }
}

bool ContextMenuBlocker::eventFilter(QObject* /*watched*/, QEvent* event) {
    switch (event->type()) {
        case QEvent::ContextMenu:
            return true;
        case QEvent::ChildAdded:
        case QEvent::ChildRemoved: {
            QObject* child = static_cast<QChildEvent*>(event)->child();
            if (!child->isWidgetType())
                break;
            if (event->type() == QEvent::ChildAdded)
                watch(*child);
            else
                forget(*child);
            break;
        }
        default:
            break;
    }
    return false;
}

}  // namespace pomi::settings
