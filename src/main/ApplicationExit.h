#pragma once

namespace pomi::app {

class TrayIcon;

// The only way the process ends normally: the tray icon leaves the notification area and
// the process ends with code 0 at once. Windows are not closed one by one, and pending
// work (commands on the pool, the update check) ends with the process.
[[noreturn]] void exitApplication(TrayIcon& tray);

// Ends the process at once with `code`, after flushing the standard streams. On Windows no
// DLL's detach code runs: a thread of the toolkit waiting there kept ExitProcess from
// ever returning.
[[noreturn]] void endProcess(int code);

}  // namespace pomi::app
