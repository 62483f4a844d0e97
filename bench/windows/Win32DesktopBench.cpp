// Wall time of the Windows desktop's calls, median and spread of many runs:
//   tests/windows/wine-desktop.sh run <state-dir> pomi_win32_desktop_bench.exe
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "platform/win32/Win32Desktop.h"

namespace {

using pomi::platform::NativeWindow;
using pomi::platform::Point;
using pomi::platform::Rect;

// Times every call on its own, then sorts the times and picks the figures by position: for 2000
// runs these are entries 1000, 200 and 1800. The count must be at least 1, since an empty list has
// no entry to pick.
void measure(const char* name, int runs, const std::function<void()>& call) {
    call();  // the first call pays for loading and caches
    std::vector<double> micros;
    // Room for all results is taken up front, so the list doesn't grow between calls.
    micros.reserve(static_cast<std::size_t>(runs));
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        call();
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(micros.begin(), micros.end());
    std::printf("%-22s median %8.1f us   p10 %8.1f   p90 %8.1f   (%d runs)\n", name,
                micros[micros.size() / 2], micros[micros.size() / 10],
                micros[micros.size() * 9 / 10], runs);
}

}  // namespace

int main() {
    pomi::platform::win32::Win32Desktop desktop;
    // Writing to a volatile makes each result count as used, so the compiler can't drop the work
    // of reading it.
    volatile std::size_t sink = 0;
    measure("monitors()", 2000, [&] { sink = sink + desktop.monitors()->size(); });
    measure("workAreaNear", 2000, [&] {
        sink = sink + desktop.workAreaNear(Point{960, 540})->width;
    });
    measure("rawDpiNear", 2000, [&] { sink = sink + desktop.rawDpiNear(Point{960, 540})->x; });
    measure("cursorPosition()", 2000,
            [&] { sink = sink + static_cast<std::size_t>(desktop.cursorPosition()->x); });

    WNDCLASSW windowClass{};
    // The default procedure handles all messages, so no handler of the program's own adds to the
    // placement times.
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"PomiBenchOverlay";
    RegisterClassW(&windowClass);
    const HWND overlay =
        CreateWindowExW(0, windowClass.lpszClassName, L"overlay", WS_POPUP, 0, 0, 100, 100, nullptr,
                        nullptr, windowClass.hInstance, nullptr);
    // Marked while still hidden, since the window is created without the visible style and shown
    // on the next line.
    desktop.markOverlayWindow(reinterpret_cast<NativeWindow>(overlay));
    // Shown without being activated, so the window that has the focus keeps it.
    ShowWindow(overlay, SW_SHOWNOACTIVATE);
    // Alternate between two sizes so every placement really moves the window.
    bool wide = false;
    measure("placeOverlay", 200, [&] {
        // The untimed first call already flips this to true, so the timed runs begin with the
        // narrow rectangle. The wide one starts at -1280 and is 1280 + 1920 = 3200 across.
        wide = !wide;
        desktop.placeOverlay(reinterpret_cast<NativeWindow>(overlay),
                             wide ? Rect{-1280, 0, 3200, 1080} : Rect{0, 0, 1920, 1080});
        MSG message;
        // Draining the thread's queue is part of the timed call, so messages a placement leaves
        // behind are charged to it and don't pile up for the next one.
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            DispatchMessageW(&message);
        }
    });
    DestroyWindow(overlay);
    return 0;
}
