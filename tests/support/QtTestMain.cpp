#include <gtest/gtest.h>
#include <QApplication>
#include <cstdio>

#ifdef _WIN32
#include "platform/win32/ProcessEnd.h"
#endif

// Widget tests run on Qt's offscreen platform: real windows, no display needed.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
#ifdef _WIN32
    // As Pomi itself ends there: a thread still waiting in a DLL's detach code would keep
    // ExitProcess from returning, and the run from ending.
    std::fflush(nullptr);
    pomi::platform::win32::endProcessNow(static_cast<unsigned int>(result));
#endif
    return result;
}
