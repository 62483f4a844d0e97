/*
 * Copies the parent's rectangle to the child once at construction and again at each resize of the
 * parent.
 */
#include "settings/frontend/FillParent.h"

#include <QEvent>

namespace pomi::settings {

FillParent::FillParent(QWidget& child) : QObject(&child), m_child(child) {
    if (QWidget* parent = child.parentWidget()) {
        parent->installEventFilter(this);
        child.setGeometry(parent->rect());
    }
}

bool FillParent::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && watched == m_child.parentWidget()) {
        m_child.setGeometry(m_child.parentWidget()->rect());
    }
    // Never consumes the event, so the parent still handles its own resize.
    return false;
}

}  // namespace pomi::settings
