#include "platform/win32/DarkTitleBar.h"

#include <windows.h>

#include <dwmapi.h>

namespace pomi::platform::win32 {

namespace {

// The immersive dark mode attribute: 20 since Windows 10 20H1, 19 on the builds before.
constexpr DWORD immersiveDarkMode = 20;
constexpr DWORD immersiveDarkModeBefore20H1 = 19;

}  // namespace

bool useDarkTitleBar(NativeWindow window, bool dark) {
    const HWND hwnd = reinterpret_cast<HWND>(window);
    const BOOL value = dark ? TRUE : FALSE;
    for (const DWORD attribute : {immersiveDarkMode, immersiveDarkModeBefore20H1}) {
        if (SUCCEEDED(DwmSetWindowAttribute(hwnd, attribute, &value, sizeof value))) {
            return true;
        }
    }
    return false;
}

}  // namespace pomi::platform::win32
