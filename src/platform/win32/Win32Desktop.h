#pragma once

#include "platform/Desktop.h"

namespace pomi::platform::win32 {

// The Desktop of Windows. Every call asks the system anew and keeps nothing, so any call
// may come from any thread. The process should be per-monitor DPI aware
// (becomePerMonitorDpiAware) so that all geometry is in physical pixels.
class Win32Desktop final : public Desktop {
public:
    std::optional<std::vector<DisplayMonitor>> monitors() override;
    std::optional<Point> primaryMonitorOrigin() override;
    std::optional<RawDpi> rawDpiNear(Point point) override;
    std::optional<Rect> workAreaNear(Point point) override;
    std::optional<Point> cursorPosition() override;
    std::chrono::system_clock::time_point wallClock() override;
    void markOverlayWindow(NativeWindow window) override;
    void placeOverlay(NativeWindow window, Rect bounds) override;
    void raiseOverlay(NativeWindow window) override;
    void keepOverlayAbove(NativeWindow window) override;
    // Made on the thread whose event loop dispatches its window's messages (the UI thread).
    std::unique_ptr<WorkAreaWatch> watchWorkAreas(WorkAreaWatch::Listener changed) override;
    Status setInputPassThrough(NativeWindow window, bool on) override;
    bool compositing() override;
    Status openPath(const std::string& path) override;
    Status openAddress(const std::string& address) override;
    Result<std::filesystem::path> roamingAppDataFolder() override;
    Result<bool> isAutostartEnabled(const std::string& appName) override;
    Status enableAutostart(const std::string& appName, const std::filesystem::path& executable,
                           const std::vector<std::string>& args) override;
    Status disableAutostart(const std::string& appName) override;
};

}  // namespace pomi::platform::win32
