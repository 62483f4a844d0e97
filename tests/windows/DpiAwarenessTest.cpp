#include <windows.h>

#include <gtest/gtest.h>

#include "platform/win32/DpiAwareness.h"

namespace pomi::platform::win32 {
namespace {

TEST(DpiAwarenessTest, ProcessIsPerMonitorAwareAfterwards) {
    becomePerMonitorDpiAware();
    EXPECT_EQ(GetAwarenessFromDpiAwarenessContext(GetThreadDpiAwarenessContext()),
              DPI_AWARENESS_PER_MONITOR_AWARE);
    // A second call meets an awareness that is already fixed and leaves it.
    becomePerMonitorDpiAware();
    EXPECT_EQ(GetAwarenessFromDpiAwarenessContext(GetThreadDpiAwarenessContext()),
              DPI_AWARENESS_PER_MONITOR_AWARE);
}

}  // namespace
}  // namespace pomi::platform::win32
