/*
 * Exercises the overlay functions of Win32Desktop on real windows and reads the outcome back
 * through the Win32 API. The fixture creates two popup windows for a test, one to become the
 * overlay and one to act as its neighbour. Their shared window procedure stores shell hook
 * messages in a global list, which the broadcast test reads after pumping the thread's message
 * queue. Styles, bounds, window properties and stacking order are asked of the system itself.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <ostream>
#include <vector>

#include "Wait.h"
#include "platform/win32/Win32Desktop.h"

namespace pomi::platform::win32 {
namespace {

// The receiver is kept because both windows share one window procedure and one list.
struct ShellHookMessage {
    HWND receiver;
    WPARAM wParam;
    LPARAM lParam;
    friend bool operator==(const ShellHookMessage&, const ShellHookMessage&) = default;
};

void PrintTo(const ShellHookMessage& message, std::ostream* out) {
    *out << std::hex << "{wParam 0x" << message.wParam << ", lParam 0x" << message.lParam << "}"
         << std::dec;
}

// Messages "SHELLHOOK" received by the windows of the test, in arrival order.
std::vector<ShellHookMessage> g_shellHookMessages;

// Called by the system for windows of the test class, which is why the record goes to a global and
// not to a fixture member.
LRESULT CALLBACK recordShellHook(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The system hands out the same number for the same string throughout a session, so this
    // matches the number used by a sender that registers "SHELLHOOK". It is looked up once, on the
    // first message.
    static const UINT shellHook = RegisterWindowMessageW(L"SHELLHOOK");
    if (message == shellHook) {
        g_shellHookMessages.push_back({window, wParam, lParam});
        return 0;
    }
    // Everything else needs the default handling. Without it CreateWindowExW would fail, since
    // WM_NCCREATE must be answered with TRUE.
    return DefWindowProcW(window, message, wParam, lParam);
}

constexpr const wchar_t* windowClass = L"PomiTestWindow";

// Dispatches this thread's messages until the condition holds or 10 s have passed.
bool pumpUntil(const std::function<bool()>& condition) {
    return test::waitUntil(condition, std::chrono::seconds(10), [] {
        // Sleeps until a message arrives, for at most 50 ms, so the condition is also looked at
        // again when the queue stays quiet.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        MSG message;
        // Empties the queue before the next look at the condition. Messages sent from other
        // threads are delivered during this call as well.
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            DispatchMessageW(&message);
        }
    });
}

Rect windowRect(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    // RECT holds edges while Rect holds a corner and a size: left -1280 and right 1920 become x
    // -1280 and width 3200.
    return Rect{r.left, r.top, static_cast<std::uint32_t>(r.right - r.left),
                static_cast<std::uint32_t>(r.bottom - r.top)};
}

class OverlayWindowTest : public testing::Test {
protected:
    // A window class can be registered once per process under a given name, so this runs once for
    // the suite and not in SetUp.
    static void SetUpTestSuite() {
        WNDCLASSW windowClassInfo{};
        windowClassInfo.lpfnWndProc = recordShellHook;
        windowClassInfo.hInstance = GetModuleHandleW(nullptr);
        windowClassInfo.lpszClassName = windowClass;
        RegisterClassW(&windowClassInfo);
    }

    void SetUp() override {
        // The list outlives a test, so messages from an earlier one would otherwise be counted in
        // the next.
        g_shellHookMessages.clear();
        // Made the way a toolkit makes an ordinary top-level window: with a taskbar button.
        overlay = create(WS_EX_APPWINDOW, 10, 10);
        // Has no extended styles and starts away from the overlay. It stands in for a foreign
        // window.
        other = create(0, 200, 200);
        ASSERT_NE(overlay, nullptr);
        ASSERT_NE(other, nullptr);
    }

    void TearDown() override {
        DestroyWindow(overlay);
        DestroyWindow(other);
    }

    static HWND create(DWORD extendedStyle, int x, int y) {
        return CreateWindowExW(extendedStyle, windowClass, L"Pomi test", WS_POPUP, x, y, 100, 100,
                               nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    }

    static LONG_PTR extendedStyle(HWND window) { return GetWindowLongPtrW(window, GWL_EXSTYLE); }

    Win32Desktop desktop;
    HWND overlay = nullptr;
    HWND other = nullptr;
};

TEST_F(OverlayWindowTest, MarkedWindowIsAToolWindowThatIsNeverActivated) {
    // The overlay was created with WS_EX_APPWINDOW, so the test sees that style being taken away
    // as well as the two others being added.
    desktop.markOverlayWindow(reinterpret_cast<NativeWindow>(overlay));
    const LONG_PTR style = extendedStyle(overlay);
    EXPECT_EQ(style & WS_EX_APPWINDOW, 0);
    EXPECT_NE(style & WS_EX_TOOLWINDOW, 0);
    EXPECT_NE(style & WS_EX_NOACTIVATE, 0);
}

TEST_F(OverlayWindowTest, InputPassesThroughALayeredWindowUntilSwitchedOff) {
    const auto id = reinterpret_cast<NativeWindow>(overlay);
    ASSERT_TRUE(desktop.setInputPassThrough(id, true));
    EXPECT_NE(extendedStyle(overlay) & WS_EX_TRANSPARENT, 0);
    EXPECT_NE(extendedStyle(overlay) & WS_EX_LAYERED, 0);
    // Starts at 0 so that the 255 expected below must come from the call.
    BYTE alpha = 0;
    DWORD flags = 0;
    // This call fails for a layered window whose attributes were not set, and such a window is not
    // drawn. Success with alpha 255 therefore means it is opaque and visible.
    ASSERT_TRUE(GetLayeredWindowAttributes(overlay, nullptr, &alpha, &flags));
    EXPECT_EQ(alpha, 255) << "a window made layered must stay visible";

    ASSERT_TRUE(desktop.setInputPassThrough(id, false));
    EXPECT_EQ(extendedStyle(overlay) & WS_EX_TRANSPARENT, 0);
    // Switching off must clear the pass-through bit and not write back a fixed set of styles.
    EXPECT_NE(extendedStyle(overlay) & WS_EX_APPWINDOW, 0) << "other styles are kept";

    EXPECT_FALSE(desktop.setInputPassThrough(0, true)) << "no such window";
}

TEST_F(OverlayWindowTest, PlacedOverlayCoversTheBoundsTopmostAndNonRude) {
    ShowWindow(overlay, SW_SHOWNOACTIVATE);
    // These bounds span a monitor of width 1280 left of the origin and one of width 1920 right of
    // it: -1280 + 3200 = 1920.
    desktop.placeOverlay(reinterpret_cast<NativeWindow>(overlay), Rect{-1280, 0, 3200, 1080});

    EXPECT_EQ(windowRect(overlay), (Rect{-1280, 0, 3200, 1080}));
    const LONG_PTR style = extendedStyle(overlay);
    EXPECT_NE(style & WS_EX_TOPMOST, 0);
    EXPECT_EQ(style & WS_EX_APPWINDOW, 0);
    EXPECT_NE(style & WS_EX_NOACTIVATE, 0);
    // The property's value is the number 1 stored as a handle, not a pointer to anything.
    EXPECT_EQ(GetPropW(overlay, L"NonRudeHWND"), reinterpret_cast<HANDLE>(1));
}

TEST_F(OverlayWindowTest, PlacementTellsEveryTopLevelWindowTheOverlayIsNotFullScreen) {
    desktop.placeOverlay(reinterpret_cast<NativeWindow>(overlay), Rect{0, 0, 1920, 1080});
    // Both windows of the test receive the broadcast; `other` stands for the shell.
    const auto receivedBy = [](HWND window) {
        std::vector<ShellHookMessage> received;
        for (const ShellHookMessage& message : g_shellHookMessages) {
            if (message.receiver == window) {
                received.push_back(message);
            }
        }
        return received;
    };
    // The messages reach the window procedure only while this thread pumps, so the check has to
    // wait for them. It waits for two at both windows and on a timeout reports how many came.
    ASSERT_TRUE(pumpUntil([&] {
        return receivedBy(other).size() >= 2 && receivedBy(overlay).size() >= 2;
    })) << "SHELLHOOK messages received: "
        << g_shellHookMessages.size();
    // Comparing the whole list fixes count and order: first the message that carries the overlay's
    // handle, then the one with a zero lParam.
    EXPECT_EQ(receivedBy(other),
              (std::vector<ShellHookMessage>{{other, 0x36, reinterpret_cast<LPARAM>(overlay)},
                                             {other, 0x16, 0}}));
}

TEST_F(OverlayWindowTest, RaisedOverlayIsAboveAnotherTopmostWindowAndStaysInPlace) {
    ShowWindow(overlay, SW_SHOWNOACTIVATE);
    ShowWindow(other, SW_SHOWNOACTIVATE);
    desktop.placeOverlay(reinterpret_cast<NativeWindow>(overlay), Rect{-1280, 0, 3200, 1080});
    // Puts the other window on top of the topmost group, above the overlay. Without this step the
    // test would pass even if raiseOverlay did nothing.
    SetWindowPos(other, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);

    desktop.raiseOverlay(reinterpret_cast<NativeWindow>(overlay));

    // Walks the desktop's windows from the top down, skips those of others and stops at the first
    // of the two test windows, which is the higher one.
    HWND first = GetTopWindow(nullptr);
    while (first != nullptr && first != overlay && first != other) {
        first = GetWindow(first, GW_HWNDNEXT);
    }
    EXPECT_EQ(first, overlay);
    EXPECT_EQ(windowRect(overlay), (Rect{-1280, 0, 3200, 1080}));
    // Raising must not take the keyboard focus from the window the user works in.
    EXPECT_NE(GetForegroundWindow(), overlay);
}

}  // namespace
}  // namespace pomi::platform::win32
