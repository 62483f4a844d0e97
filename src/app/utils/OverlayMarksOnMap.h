#pragma once

#include <QObject>
#include <QWindow>

#include "platform/Desktop.h"

namespace pomi::app {

// Marks the overlay again (above, no taskbar or pager entry, on all desktops) each time it
// is mapped: window managers such as openbox drop those states when a window is hidden,
// and the toolkit restores only "above" when it is shown again. Owned by the window.
class OverlayMarksOnMap final : public QObject {
public:
    OverlayMarksOnMap(QWindow& window, platform::Desktop& desktop);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWindow& m_window;
    platform::Desktop& m_desktop;
    bool m_exposed = false;
};

}  // namespace pomi::app
