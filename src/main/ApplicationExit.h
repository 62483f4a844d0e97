#pragma once

namespace pomi::app {

class TrayIcon;

// The only way the process ends normally: the tray icon leaves the notification area and
// the process ends with code 0 at once. Windows are not closed one by one, and pending
// work (commands on the pool, the update check) ends with the process.
[[noreturn]] void exitApplication(TrayIcon& tray);

}  // namespace pomi::app
