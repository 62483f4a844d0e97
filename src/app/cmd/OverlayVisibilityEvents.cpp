#include "app/cmd/OverlayVisibilityEvents.h"

#include <QEvent>

namespace pomi::app {

OverlayVisibilityEvents::OverlayVisibilityEvents(QWidget& overlay, EventBus& events)
    : QObject(&overlay), m_overlay(overlay), m_events(events) {
    overlay.installEventFilter(this);
}

bool OverlayVisibilityEvents::eventFilter(QObject* watched, QEvent* event) {
    // Spontaneous show and hide events come from the window system (a minimised desktop)
    // and leave the window's own visibility as it was.
    if (watched == &m_overlay && !event->spontaneous() &&
        (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
        m_events.emitToAll(kPetWindowVisibilityEvent,
                           Json{{"visible", event->type() == QEvent::Show}});
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace pomi::app
