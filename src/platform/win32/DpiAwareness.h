#pragma once

namespace pomi::platform::win32 {

// Makes the process per-monitor DPI aware before it opens any window, so positions and
// sizes are physical pixels: per-monitor version 2 where Windows offers it (10, 1703 and
// later), else per-monitor (8.1), else system-wide. Once the awareness is fixed (by the
// manifest or an earlier call) Windows refuses every change, and that is left as it is.
void becomePerMonitorDpiAware();

}  // namespace pomi::platform::win32
