#pragma once

#include <QObject>
#include <QWindow>

namespace pomi::app {

// Sends a click-through window's input shape again each time the window becomes visible.
// A framing window manager (openbox) copies the client's input shape to its frame only
// when told the shape changed; a shape set before or right around mapping can be missed,
// and the frame then swallows every click on the desktop.
class ClickThroughOnMap final : public QObject {
public:
    explicit ClickThroughOnMap(QWindow& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWindow& m_window;
    bool m_exposed = false;
};

}  // namespace pomi::app
