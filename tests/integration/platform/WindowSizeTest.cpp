// The size `get_window_logical_size` reports, read from a real X server while Qt scales
// by 1.25: its physical size is the server's own, not one rebuilt from rounded logical
// pixels.
#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <string>

#include "EventLoop.h"
#include "HeadlessDesktop.h"
#include "QtTestWindow.h"
#include "app/cmd/WindowSize.h"

namespace pomi::platform::testing {
namespace {

using pomi::test::pumpUntil;

TEST(WindowSizeAtAFractionalScale, PhysicalSizeIsTheServersOwn) {
    QWidget window;
    window.resize(400, 300);
    window.show();
    ASSERT_TRUE(pumpUntil([&] { return window.windowHandle()->isExposed(); }));
    ASSERT_EQ(window.devicePixelRatioF(), 1.25);

    // 1367 physical pixels are 1093.6 logical ones, which Qt keeps as a whole number.
    commandOutput("xdotool windowsize " + std::to_string(window.winId()) + " 1367 801");
    ASSERT_TRUE(pumpUntil([&] { return window.width() != 400; }, std::chrono::seconds(10)));

    const auto size = app::readWindowSize(&window);
    ASSERT_TRUE(size) << size.error();
    EXPECT_EQ(size.value().physical_width, 1367u);
    EXPECT_EQ(size.value().physical_height, 801u);
    EXPECT_EQ(size.value().width, 1094u);
    EXPECT_EQ(size.value().height, 641u);
    EXPECT_EQ(size.value().scale, 1.25);
}

}  // namespace
}  // namespace pomi::platform::testing

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) {
        return RUN_ALL_TESTS();
    }
    pomi::platform::testing::HeadlessDesktop desktop("single");
    if (!desktop.started()) {
        std::cerr << "The headless desktop did not start; its logs are in " << desktop.folder()
                  << "\n";
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_SCALE_FACTOR", "1.25");
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
