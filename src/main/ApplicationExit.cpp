#include "ApplicationExit.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

#include "app/tray/TrayIcon.h"

namespace pomi::app {

void exitApplication(TrayIcon& tray) {
    tray.remove();
    QCoreApplication::processEvents();  // lets the removal reach the window system
    std::fflush(nullptr);
    std::_Exit(0);
}

}  // namespace pomi::app
