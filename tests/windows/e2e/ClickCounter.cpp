// A plain Win32 window that counts the left-button presses it gets and writes the count
// to a file after each one: the window beneath Pomi's overlay in the end-to-end tests.
//
//   click_counter.exe <x> <y> <width> <height> <count file>
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

std::wstring countFile;
int clicks = 0;

void writeCount() {
    FILE* file = _wfopen(countFile.c_str(), L"wb");
    if (file != nullptr) {
        std::fprintf(file, "%d\n", clicks);
        std::fclose(file);
    }
}

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_LBUTTONDOWN:
            ++clicks;
            writeCount();
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 6) {
        std::fputs("usage: click_counter <x> <y> <width> <height> <count file>\n", stderr);
        return 2;
    }
    countFile = argv[5];
    writeCount();

    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = CreateSolidBrush(RGB(40, 120, 60));
    windowClass.lpszClassName = L"PomiClickCounter";
    RegisterClassW(&windowClass);

    // No frame: the window is exactly the rectangle asked for.
    const HWND window =
        CreateWindowExW(0, windowClass.lpszClassName, L"pomi-click-counter", WS_POPUP | WS_VISIBLE,
                        _wtoi(argv[1]), _wtoi(argv[2]), _wtoi(argv[3]), _wtoi(argv[4]), nullptr,
                        nullptr, windowClass.hInstance, nullptr);
    if (window == nullptr) {
        return 1;
    }
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
