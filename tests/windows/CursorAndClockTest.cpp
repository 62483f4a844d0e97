#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>

#include "platform/win32/Win32Desktop.h"

namespace pomi::platform::win32 {
namespace {

TEST(CursorTest, PositionMovedBySetCursorPosIsReadBack) {
    Win32Desktop desktop;
    ASSERT_TRUE(SetCursorPos(500, 600));
    EXPECT_EQ(desktop.cursorPosition(), (Point{500, 600}));
    // On the monitor left of the primary, x is negative.
    ASSERT_TRUE(SetCursorPos(-1000, 300));
    EXPECT_EQ(desktop.cursorPosition(), (Point{-1000, 300}));
}

TEST(WallClockTest, AgreesWithTheStandardClock) {
    Win32Desktop desktop;
    const auto before = std::chrono::system_clock::now();
    const auto now = desktop.wallClock();
    const auto after = std::chrono::system_clock::now();
    // The standard clock may be coarser: allow one of its ticks on either side.
    EXPECT_GE(now, before - std::chrono::milliseconds(16));
    EXPECT_LE(now, after + std::chrono::milliseconds(16));
}

}  // namespace
}  // namespace pomi::platform::win32
