#include "NativeDesktop.h"

#ifdef _WIN32
#include "platform/win32/DpiAwareness.h"
#include "platform/win32/Win32Desktop.h"
#else
#include "platform/x11/X11Desktop.h"
#endif

namespace pomi::app {

#ifdef _WIN32

void prepareNativeDesktop() {
    platform::win32::becomePerMonitorDpiAware();
}

Result<std::unique_ptr<platform::Desktop>> createNativeDesktop() {
    return std::unique_ptr<platform::Desktop>(std::make_unique<platform::win32::Win32Desktop>());
}

#else

void prepareNativeDesktop() {}

Result<std::unique_ptr<platform::Desktop>> createNativeDesktop() {
    auto desktop = platform::x11::X11Desktop::connect();
    if (!desktop) {
        return Result<std::unique_ptr<platform::Desktop>>::failure(desktop.error());
    }
    return std::unique_ptr<platform::Desktop>(std::move(desktop).value());
}

#endif

}  // namespace pomi::app
