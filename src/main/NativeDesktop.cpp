#include "NativeDesktop.h"

#include "platform/x11/X11Desktop.h"

namespace pomi::app {

Result<std::unique_ptr<platform::Desktop>> createNativeDesktop() {
    auto desktop = platform::x11::X11Desktop::connect();
    if (!desktop) {
        return Result<std::unique_ptr<platform::Desktop>>::failure(desktop.error());
    }
    return std::unique_ptr<platform::Desktop>(std::move(desktop).value());
}

}  // namespace pomi::app
