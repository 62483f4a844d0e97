#include "platform/win32/Win32Desktop.h"

#include <windows.h>

#include <shellscalingapi.h>
#include <shlobj.h>

#include <memory>
#include <new>
#include <utility>

#include "platform/win32/FileTime.h"
#include "platform/win32/ShellOpen.h"
#include "platform/win32/StartupCommandLine.h"
#include "platform/win32/StartupRegistration.h"
#include "platform/win32/SystemErrorText.h"
#include "platform/win32/WideText.h"
#include "platform/win32/WorkAreaMessages.h"

namespace pomi::platform::win32 {

namespace {

constexpr double baseDpi = 96;

// SetWindowPos flags of the overlay placement.
constexpr UINT moveOnly = SWP_NOSIZE | SWP_NOACTIVATE;                // 0x11
constexpr UINT sizeOnly = SWP_NOMOVE | SWP_NOACTIVATE;                // 0x12
constexpr UINT stackOnly = SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE;  // 0x13

// Shell-hook codes (not in the SDK headers) that tell the shell the window is not a
// full-screen application, first with the window's handle, then without one.
constexpr WPARAM shellHookRudeAppActivated = 0x36;
constexpr WPARAM shellHookWindowActivated = 0x16;

Rect rectOf(const RECT& r) {
    return Rect{static_cast<std::int32_t>(r.left), static_cast<std::int32_t>(r.top),
                static_cast<std::uint32_t>(r.right > r.left ? r.right - r.left : 0),
                static_cast<std::uint32_t>(r.bottom > r.top ? r.bottom - r.top : 0)};
}

std::optional<MONITORINFO> monitorInfo(HMONITOR monitor) {
    if (monitor == nullptr) {
        return std::nullopt;
    }
    MONITORINFO info{};
    info.cbSize = sizeof info;  // 40: the plain form, without the device name
    if (!GetMonitorInfoW(monitor, &info)) {
        return std::nullopt;
    }
    return info;
}

HMONITOR monitorNear(Point point) {
    return MonitorFromPoint(POINT{point.x, point.y}, MONITOR_DEFAULTTONEAREST);
}

double effectiveScale(HMONITOR monitor) {
    UINT dpiX = 0;
    UINT dpiY = 0;
    if (GetDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &dpiX, &dpiY) != S_OK || dpiX == 0) {
        return 1;
    }
    return dpiX / baseDpi;
}

BOOL CALLBACK addMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM list) {
    // A monitor removed since the enumeration began has no information any more: skip it.
    const std::optional<MONITORINFO> info = monitorInfo(monitor);
    if (!info) {
        return TRUE;
    }
    try {
        reinterpret_cast<std::vector<DisplayMonitor>*>(list)->push_back(
            DisplayMonitor{rectOf(info->rcMonitor), effectiveScale(monitor)});
    } catch (const std::bad_alloc&) {
        return FALSE;  // no exception may cross the system's stack frames
    }
    return TRUE;
}

HWND windowOf(NativeWindow window) {
    return reinterpret_cast<HWND>(window);
}

}  // namespace

std::optional<std::vector<DisplayMonitor>> Win32Desktop::monitors() {
    std::vector<DisplayMonitor> list;
    if (!EnumDisplayMonitors(nullptr, nullptr, &addMonitor, reinterpret_cast<LPARAM>(&list))) {
        return std::nullopt;
    }
    return list;
}

std::optional<Point> Win32Desktop::primaryMonitorOrigin() {
    // Windows puts the primary monitor's corner at 0, 0: no shift.
    const std::optional<MONITORINFO> info =
        monitorInfo(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY));
    if (!info) {
        return std::nullopt;
    }
    return Point{static_cast<std::int32_t>(info->rcMonitor.left),
                 static_cast<std::int32_t>(info->rcMonitor.top)};
}

std::optional<RawDpi> Win32Desktop::rawDpiNear(Point point) {
    UINT dpiX = 0;
    UINT dpiY = 0;
    if (GetDpiForMonitor(monitorNear(point), MDT_RAW_DPI, &dpiX, &dpiY) != S_OK) {
        return std::nullopt;
    }
    return RawDpi{dpiX, dpiY};
}

std::optional<Rect> Win32Desktop::workAreaNear(Point point) {
    const std::optional<MONITORINFO> info = monitorInfo(monitorNear(point));
    if (!info) {
        return std::nullopt;
    }
    return rectOf(info->rcWork);
}

std::optional<Point> Win32Desktop::cursorPosition() {
    POINT position{};
    if (GetCursorPos(&position) != TRUE) {
        return std::nullopt;
    }
    return Point{static_cast<std::int32_t>(position.x), static_cast<std::int32_t>(position.y)};
}

std::chrono::system_clock::time_point Win32Desktop::wallClock() {
    FILETIME now{};
    GetSystemTimePreciseAsFileTime(&now);
    return timePointFromFileTime((std::uint64_t{now.dwHighDateTime} << 32) | now.dwLowDateTime);
}

void Win32Desktop::markOverlayWindow(NativeWindow window) {
    // A tool window has no taskbar button; a no-activate window never takes the focus.
    const HWND hwnd = windowOf(window);
    const LONG_PTR style = GetWindowLongPtrW(hwnd, GWL_EXSTYLE);
    SetWindowLongPtrW(hwnd, GWL_EXSTYLE,
                      (style & ~LONG_PTR{WS_EX_APPWINDOW}) | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE);
}

void Win32Desktop::placeOverlay(NativeWindow window, Rect bounds) {
    // Every result is ignored: a step that fails leaves the others worth doing.
    const HWND hwnd = windowOf(window);
    SetWindowPos(hwnd, HWND_TOPMOST, bounds.x, bounds.y, 0, 0, moveOnly);
    SetWindowPos(hwnd, HWND_TOPMOST, 0, 0, static_cast<int>(bounds.width),
                 static_cast<int>(bounds.height), sizeOnly);

    const LONG_PTR style = GetWindowLongPtrW(hwnd, GWL_EXSTYLE);
    SetWindowLongPtrW(hwnd, GWL_EXSTYLE, (style & ~LONG_PTR{WS_EX_APPWINDOW}) | WS_EX_NOACTIVATE);

    // A non-rude window: the shell does not take a topmost window over every monitor for a
    // full-screen application, and keeps the taskbar.
    SetPropW(hwnd, L"NonRudeHWND", reinterpret_cast<HANDLE>(1));
    const UINT shellHook = RegisterWindowMessageW(L"SHELLHOOK");
    PostMessageW(HWND_BROADCAST, shellHook, shellHookRudeAppActivated,
                 reinterpret_cast<LPARAM>(hwnd));
    PostMessageW(HWND_BROADCAST, shellHook, shellHookWindowActivated, 0);
}

void Win32Desktop::raiseOverlay(NativeWindow window) {
    SetWindowPos(windowOf(window), HWND_TOPMOST, 0, 0, 0, 0, stackOnly);
}

void Win32Desktop::keepOverlayAbove(NativeWindow) {
    // A topmost window stays above every ordinary window by itself; raising it again would
    // only push it over other topmost windows.
}

std::unique_ptr<WorkAreaWatch> Win32Desktop::watchWorkAreas(WorkAreaWatch::Listener changed) {
    return WorkAreaMessages::start(std::move(changed));
}

Status Win32Desktop::setInputPassThrough(NativeWindow window, bool on) {
    // A transparent layered window lets the mouse through to what lies beneath. A window
    // that was not layered yet is made fully opaque, or it would not be drawn at all.
    const HWND hwnd = windowOf(window);
    SetLastError(ERROR_SUCCESS);
    const LONG_PTR style = GetWindowLongPtrW(hwnd, GWL_EXSTYLE);
    if (const DWORD error = GetLastError(); style == 0 && error != ERROR_SUCCESS) {
        return Status::failure("Cannot read the style of window " + std::to_string(window) + ": " +
                               systemErrorText(error));
    }
    const LONG_PTR wanted =
        on ? style | WS_EX_TRANSPARENT | WS_EX_LAYERED : style & ~LONG_PTR{WS_EX_TRANSPARENT};
    if (wanted == style) {
        return Status::success();
    }
    SetLastError(ERROR_SUCCESS);
    if (SetWindowLongPtrW(hwnd, GWL_EXSTYLE, wanted) == 0) {
        if (const DWORD error = GetLastError(); error != ERROR_SUCCESS) {
            return Status::failure("Cannot change the style of window " + std::to_string(window) +
                                   ": " + systemErrorText(error));
        }
    }
    if ((style & WS_EX_LAYERED) == 0 && (wanted & WS_EX_LAYERED) != 0) {
        SetLayeredWindowAttributes(hwnd, 0, 255, LWA_ALPHA);
    }
    return Status::success();
}

bool Win32Desktop::compositing() {
    // The desktop window manager always composes the screen since Windows 8.
    return true;
}

Status Win32Desktop::openPath(const std::string& path) {
    return shellOpen(path);
}

Status Win32Desktop::openAddress(const std::string& address) {
    return shellOpen(address);
}

Result<std::filesystem::path> Win32Desktop::roamingAppDataFolder() {
    wchar_t* folder = nullptr;
    const HRESULT result =
        SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &folder);
    // The buffer is the caller's to free, even after a failure.
    const std::unique_ptr<wchar_t, decltype(&CoTaskMemFree)> owned(folder, &CoTaskMemFree);
    if (FAILED(result) || folder == nullptr) {
        return Result<std::filesystem::path>::failure(
            "Cannot find the roaming application-data folder: " +
            systemErrorText(static_cast<std::uint32_t>(result)));
    }
    return std::filesystem::path(folder);
}

Result<bool> Win32Desktop::isAutostartEnabled(const std::string& appName) {
    const Result<std::wstring> name = toWide(appName);
    if (!name) {
        return Result<bool>::failure("Start-up entry name '" + appName + "': " + name.error());
    }
    return StartupRegistration(name.value(), appName).isEnabled();
}

Status Win32Desktop::enableAutostart(const std::string& appName,
                                     const std::filesystem::path& executable,
                                     const std::vector<std::string>& args) {
    const Result<std::wstring> name = toWide(appName);
    if (!name) {
        return Status::failure("Start-up entry name '" + appName + "': " + name.error());
    }
    std::vector<std::wstring> wideArgs;
    for (const std::string& arg : args) {
        Result<std::wstring> wideArg = toWide(arg);
        if (!wideArg) {
            return Status::failure("Start-up argument '" + arg + "': " + wideArg.error());
        }
        wideArgs.push_back(std::move(wideArg).value());
    }
    // Backslashes: the toolkit hands over the program's path with forward slashes.
    const std::wstring program = std::filesystem::path(executable).make_preferred().wstring();
    return StartupRegistration(name.value(), appName).enable(startupCommandLine(program, wideArgs));
}

Status Win32Desktop::disableAutostart(const std::string& appName) {
    const Result<std::wstring> name = toWide(appName);
    if (!name) {
        return Status::failure("Start-up entry name '" + appName + "': " + name.error());
    }
    return StartupRegistration(name.value(), appName).disable();
}

}  // namespace pomi::platform::win32
