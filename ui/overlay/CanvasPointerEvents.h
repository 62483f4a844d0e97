#pragma once

#include <QObject>
#include <QWidget>
#include <functional>

#include "engine/monitors/DesktopMonitor.h"
#include "engine2d/PointerInput.h"
#include "overlay/PetContextMenuWidget.h"

namespace pomi::overlay {

// Qt's mouse events on the overlay's canvas turned into the engine's pointer events in
// canvas units. While the pet's menu shows, a primary press outside it also closes it.
// The window sees the mouse only while it takes input (cursor on a pet, or the menu open).
class CanvasPointerEvents final : public QObject {
public:
    CanvasPointerEvents(QWidget& canvas, engine2d::PointerInput& pointer,
                        engine::LayoutMapping mapping, PetContextMenuWidget& menu,
                        std::function<void()> afterEvent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    engine2d::Vec2 toCanvas(QPointF position) const;
    double canvasUnitsPerPixel() const;
    void followCanvasSize();

    QWidget& m_canvas;
    engine2d::PointerInput& m_pointer;
    engine::LayoutMapping m_mapping;
    PetContextMenuWidget& m_menu;
    std::function<void()> m_afterEvent;
};

}  // namespace pomi::overlay
