#include "app/utils/BringToFront.h"

namespace pomi::app {

void focusWindow(QWidget& window) {
    // Raising and activating leave a minimised window minimised.
    if (window.isMinimized()) {
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    }
    window.raise();
    window.activateWindow();
}

void bringToFront(QWidget& window) {
    window.show();
    focusWindow(window);
}

}  // namespace pomi::app
