#include "platform/win32/DpiAwareness.h"

#include <windows.h>

#include <shellscalingapi.h>

#include <initializer_list>

namespace pomi::platform::win32 {

namespace {

using SetContextFunction = BOOL(WINAPI*)(DPI_AWARENESS_CONTEXT);

// Windows 8.1 has no SetProcessDpiAwarenessContext: look it up instead of importing it,
// or the program would not start there.
SetContextFunction setProcessDpiAwarenessContext() {
    const HMODULE user32 = GetModuleHandleW(L"user32.dll");
    if (user32 == nullptr) {
        return nullptr;
    }
    // Through a generic function pointer: the compiler warns about a direct cast.
    return reinterpret_cast<SetContextFunction>(
        reinterpret_cast<void (*)()>(GetProcAddress(user32, "SetProcessDpiAwarenessContext")));
}

}  // namespace

void becomePerMonitorDpiAware() {
    if (const SetContextFunction setContext = setProcessDpiAwarenessContext()) {
        // Systems before 1703 reject the version 2 context as an invalid parameter.
        for (const DPI_AWARENESS_CONTEXT context : {DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2,
                                                    DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE}) {
            if (setContext(context) || GetLastError() == ERROR_ACCESS_DENIED) {
                return;
            }
        }
    }
    const HRESULT result = SetProcessDpiAwareness(PROCESS_PER_MONITOR_DPI_AWARE);
    if (SUCCEEDED(result) || result == E_ACCESSDENIED) {
        return;
    }
    SetProcessDPIAware();
}

}  // namespace pomi::platform::win32
