#pragma once

#include <QObject>
#include <QWidget>

#include "app/cmd/EventBus.h"

namespace pomi::app {

inline constexpr const char* kPetWindowVisibilityEvent = "pet-window-visibility";

// Tells every window, with the event "pet-window-visibility" and {"visible": bool}, each
// time the pet overlay window is shown or hidden, whoever did it: the tray, the pet's menu,
// the settings window or the window's own reopening. Lives as long as the window.
class OverlayVisibilityEvents final : public QObject {
public:
    OverlayVisibilityEvents(QWidget& overlay, EventBus& events);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_overlay;
    EventBus& m_events;
};

}  // namespace pomi::app
