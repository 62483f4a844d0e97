#include "app/utils/ClickThrough.h"

#include <QVariant>

namespace pomi::app {

namespace {

// The native window the mode was last set on and the mode, kept on the widget: a widget
// whose native window is made anew starts with a window that lets nothing through.
constexpr const char* kSwitchedWindow = "pomiClickThroughWindow";
constexpr const char* kSwitchedOn = "pomiClickThroughOn";

}  // namespace

Status setClickThrough(platform::Desktop& desktop, QWidget& window, bool on) {
    const WId id = window.winId();  // makes sure the native window exists
    if (window.property(kSwitchedWindow).value<WId>() == id &&
        window.property(kSwitchedOn).toBool() == on) {
        return Status::success();
    }
    if (Status status = desktop.setInputPassThrough(static_cast<platform::NativeWindow>(id), on);
        !status) {
        return status;
    }
    window.setProperty(kSwitchedWindow, QVariant::fromValue(id));
    window.setProperty(kSwitchedOn, on);
    return Status::success();
}

}  // namespace pomi::app
