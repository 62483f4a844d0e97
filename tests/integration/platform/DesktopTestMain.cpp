// Runs the tests of one executable on a headless desktop of their own: the layout comes
// from the build (POMI_TEST_LAYOUT).
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <iostream>

#include "HeadlessDesktop.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) {
        return RUN_ALL_TESTS();
    }
    pomi::platform::testing::HeadlessDesktop desktop(POMI_TEST_LAYOUT);
    if (!desktop.started()) {
        std::cerr << "The headless desktop did not start; its logs are in " << desktop.folder()
                  << "\n";
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
