#include "app/utils/ClickThrough.h"

#include <QObject>

namespace pomi::app {

namespace {

// The native window the mode was last set on and the mode, kept with the widget: a widget
// whose native window is made anew starts with a window that lets nothing through. Found
// among the widget's children, which the page's poll does twenty times a second: cheaper
// than looking up properties by name.
class SwitchedMode final : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    WId window = 0;
    bool on = false;
};

SwitchedMode& switchedModeOf(QWidget& window) {
    for (QObject* child : window.children()) {
        if (auto* mode = qobject_cast<SwitchedMode*>(child))
            return *mode;
    }
    return *new SwitchedMode(&window);
}

}  // namespace

Status setClickThrough(platform::Desktop& desktop, QWidget& window, bool on) {
    const WId id = window.winId();  // makes sure the native window exists
    SwitchedMode& switched = switchedModeOf(window);
    if (switched.window == id && switched.on == on) {
        return Status::success();
    }
    if (Status status = desktop.setInputPassThrough(static_cast<platform::NativeWindow>(id), on);
        !status) {
        return status;
    }
    switched.window = id;
    switched.on = on;
    return Status::success();
}

}  // namespace pomi::app

#include "ClickThrough.moc"
