#include <windows.h>

#include <gtest/gtest.h>

#include <memory>

#include "platform/win32/Win32Desktop.h"

namespace pomi::platform::win32 {
namespace {

// Windows tells every top-level window of a setting that changed, as the taskbar does when
// it moves; only a change of the work area reaches the listener. (Wine's own
// SPI_SETWORKAREA sends no such broadcast: the test sends it as Windows would.)
TEST(WorkAreaMessagesTest, AWorkAreaChangeBroadcastReachesTheListenerAndNoOtherSetting) {
    Win32Desktop desktop;
    int changes = 0;
    const std::unique_ptr<WorkAreaWatch> watch = desktop.watchWorkAreas([&] { ++changes; });
    ASSERT_NE(watch, nullptr);
    EXPECT_EQ(watch->descriptor(), -1) << "the thread's messages bring the news";

    DWORD_PTR result = 0;
    SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, SPI_SETDESKWALLPAPER, 0, SMTO_NORMAL,
                        2000, &result);
    EXPECT_EQ(changes, 0);
    SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, SPI_SETWORKAREA, 0, SMTO_NORMAL, 2000,
                        &result);
    EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace pomi::platform::win32
