/*
 * Turns a broadcast WM_SETTINGCHANGE into a call of the listener. start() registers the window
 * class, creates the object and passes its address to CreateWindowExW; the window procedure keeps
 * that address in the window's user data and hands later setting changes to settingChanged(),
 * which lets only work-area changes through. The object must be destroyed on the thread that
 * called start(), because DestroyWindow fails on any other.
 */
#include "platform/win32/WorkAreaMessages.h"

#include <windows.h>

#include <utility>

namespace pomi::platform::win32 {

namespace {

constexpr const wchar_t* kWindowClass = L"PomiWorkAreaMessages";

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
    } else if (message == WM_SETTINGCHANGE) {
        if (auto* watch =
                reinterpret_cast<WorkAreaMessages*>(GetWindowLongPtrW(window, GWLP_USERDATA)))
            watch->settingChanged(static_cast<unsigned long long>(wParam));
        return 0;
    }
    // WM_NCCREATE goes on to here too: its default answer is TRUE, while 0 would make
    // CreateWindowExW fail.
    return DefWindowProcW(window, message, wParam, lParam);
}

bool registerWindowClass(HINSTANCE instance) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = kWindowClass;
    // The class stays registered after a watch ends, so a second start() finds it there and
    // carries on.
    return RegisterClassExW(&windowClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

}  // namespace

std::unique_ptr<WorkAreaMessages> WorkAreaMessages::start(Listener changed) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    if (!registerWindowClass(instance)) {
        return nullptr;
    }
    std::unique_ptr<WorkAreaMessages> watch(new WorkAreaMessages(std::move(changed)));
    // Top-level and never shown: a message-only window hears no broadcasts.
    const HWND window =
        CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, kWindowClass, L"", WS_POPUP, 0, 0, 0,
                        0, nullptr, nullptr, instance, watch.get());
    if (window == nullptr) {
        return nullptr;
    }
    // Still null if creation failed, so the destructor then has no window to destroy.
    watch->m_window = window;
    return watch;
}

WorkAreaMessages::WorkAreaMessages(Listener changed) : m_changed(std::move(changed)) {}

WorkAreaMessages::~WorkAreaMessages() {
    if (m_window != nullptr) {
        DestroyWindow(static_cast<HWND>(m_window));
    }
}

void WorkAreaMessages::settingChanged(unsigned long long what) {
    if (what == SPI_SETWORKAREA && m_changed) {
        m_changed();
    }
}

}  // namespace pomi::platform::win32
