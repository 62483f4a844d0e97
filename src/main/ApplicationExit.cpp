/*
 * Flushes the C streams and ends the process at once; the exit from the tray first removes the
 * icon and lets Qt handle what is pending.
 */
#include "ApplicationExit.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

#include "app/tray/TrayIcon.h"

#ifdef _WIN32
#include "platform/win32/ProcessEnd.h"
#endif

namespace pomi::app {

void exitApplication(TrayIcon& tray) {
    tray.remove();
    QCoreApplication::processEvents();  // lets the removal reach the window system
    endProcess(0);
}

void endProcess(int code) {
    std::fflush(nullptr);
#ifdef _WIN32
    platform::win32::endProcessNow(static_cast<unsigned int>(code));
#else
    std::_Exit(code);
#endif
}

}  // namespace pomi::app
