#include "app/utils/ClickThrough.h"

#include <QWindow>

namespace pomi::app {

Status setClickThrough(QWidget& window, bool on) {
    window.winId();  // makes sure the native window exists
    QWindow* handle = window.windowHandle();
    if (handle == nullptr) {
        return Status::failure("window has no native window");
    }
    handle->setFlag(Qt::WindowTransparentForInput, on);
    return Status::success();
}

}  // namespace pomi::app
