/*
 * Filters the canvas's events before the canvas handles them itself. Presses, moves and releases
 * are converted to canvas units, passed to the pointer and followed by the callback, then kept
 * from the canvas. A resize only updates the menu's idea of the space around it and goes on to the
 * canvas.
 */
#include "overlay/CanvasPointerEvents.h"

#include <QMouseEvent>
#include <optional>

#include "engine/input/CanvasPoint.h"

namespace pomi::overlay {

namespace {

std::optional<engine2d::PointerButton> buttonOf(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return engine2d::PointerButton::Primary;
        case Qt::MiddleButton:
            return engine2d::PointerButton::Middle;
        case Qt::RightButton:
            return engine2d::PointerButton::Secondary;
        default:
            return std::nullopt;
    }
}

}  // namespace

// The canvas, pointer and menu are held by reference and must outlive this object.
CanvasPointerEvents::CanvasPointerEvents(QWidget& canvas, engine2d::PointerInput& pointer,
                                         engine::LayoutMapping mapping, PetContextMenuWidget& menu,
                                         std::function<void()> afterEvent)
    : m_canvas(canvas),
      m_pointer(pointer),
      m_mapping(mapping),
      m_menu(menu),
      m_afterEvent(std::move(afterEvent)) {
    // Moves without a button keep the pointer's trailing point current, so a throw
    // follows the last moments of the pointer only.
    m_canvas.setMouseTracking(true);
    m_canvas.installEventFilter(this);
    // The menu needs a size to work with before the first resize arrives.
    followCanvasSize();
}

bool CanvasPointerEvents::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &m_canvas)
        return false;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {  // Qt sends the second press of a double click as this
            auto* mouse = static_cast<QMouseEvent*>(event);
            const auto button = buttonOf(mouse->button());
            // Other buttons, such as back and forward, stop here: neither the pointer, the canvas
            // nor the callback hears of them.
            if (!button)
                return true;
            // The menu is told before the pointer, and the same press still goes on to the engine.
            if (*button == engine2d::PointerButton::Primary)
                m_menu.menu().onOutsideClick();
            m_pointer.press(toCanvas(mouse->position()), *button);
            break;
        }
        case QEvent::MouseMove:
            m_pointer.move(toCanvas(static_cast<QMouseEvent*>(event)->position()));
            break;
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const auto button = buttonOf(mouse->button());
            if (!button)
                return true;
            m_pointer.release(toCanvas(mouse->position()), *button);
            break;
        }
        case QEvent::ContextMenu:
            return true;  // the pet's own menu answers right presses
        case QEvent::Resize:
            followCanvasSize();
            return false;
        default:
            return false;
    }
    // Reached only after a press, move or release that was passed on; the callback may be empty.
    if (m_afterEvent)
        m_afterEvent();
    return true;
}

engine2d::Vec2 CanvasPointerEvents::toCanvas(QPointF position) const {
    return engine::windowToCanvas(position.x(), position.y(), m_canvas.devicePixelRatioF(),
                                  m_mapping);
}

double CanvasPointerEvents::canvasUnitsPerPixel() const {
    // Qt's positions are in logical pixels: the ratio turns them into device pixels, the layout
    // scale into canvas units. A ratio of 2 and a layout scale of 1.25 give 1.6 units per pixel.
    return m_canvas.devicePixelRatioF() / m_mapping.layoutScale;
}

void CanvasPointerEvents::followCanvasSize() {
    const double units = canvasUnitsPerPixel();
    // Width and height stay in Qt's logical pixels; the factor goes along so that the menu can
    // relate them to canvas units.
    m_menu.menu().setInnerSize(m_canvas.width(), m_canvas.height(), units);
}

}  // namespace pomi::overlay
