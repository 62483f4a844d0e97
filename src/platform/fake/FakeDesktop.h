#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/Desktop.h"

namespace pomi::platform {

// One scripted monitor of the fake desktop.
struct FakeMonitor {
    DisplayMonitor monitor;                         // as monitors() lists it
    std::optional<Rect> workArea;                   // nullopt: reading the work area fails
    std::optional<RawDpi> rawDpi = RawDpi{96, 96};  // nullopt: reading the raw DPI fails
    bool primary = false;
};

struct OverlayPlacement {
    NativeWindow window = 0;
    Rect bounds;
    friend bool operator==(const OverlayPlacement&, const OverlayPlacement&) = default;
};

struct InputPassThrough {
    NativeWindow window = 0;
    bool on = false;
    friend bool operator==(const InputPassThrough&, const InputPassThrough&) = default;
};

struct FakeAutostartEntry {
    std::filesystem::path executable;
    std::vector<std::string> args;
    friend bool operator==(const FakeAutostartEntry&, const FakeAutostartEntry&) = default;
};

// A desktop for tests: every answer is scripted through the public fields, and the
// window calls are recorded. Set the fields before use; only the overlay calls may come
// from another thread.
class FakeDesktop final : public Desktop {
public:
    // Monitors in enumeration order. rawDpiNear and workAreaNear answer for the monitor
    // nearest to the point, as the system's nearest-monitor lookup does.
    std::vector<FakeMonitor> screens;
    bool monitorsFail = false;  // monitors(), rawDpiNear() and workAreaNear() fail
    bool primaryFails = false;  // primaryMonitorOrigin() fails even with a primary screen

    std::optional<Point> cursor = Point{};               // nullopt: reading the cursor fails
    std::optional<std::chrono::milliseconds> inputIdle;  // inputIdleTime() answers this
    std::chrono::system_clock::time_point now{};
    bool compositorRunning = true;           // compositing() answers this
    OverlaySurface* drawnOverlay = nullptr;  // overlaySurface() answers this
    // What watchOverlay() answers; nullptr without it.
    std::function<std::unique_ptr<OverlayWatch>()> overlayWatch;

    Status openPathResult = Status::success();
    std::vector<std::string> openedPaths;      // every path asked for, opened or not
    std::vector<std::string> openedAddresses;  // every address asked for

    Result<std::filesystem::path> roamingFolder = std::filesystem::path("/home/pomi/.config");

    std::map<std::string, FakeAutostartEntry> autostartEntries;  // by application name
    std::optional<std::string> autostartError;  // when set, every autostart call fails with it

    // Adds a monitor whose work area is `workArea` (the whole monitor when omitted).
    FakeMonitor& addMonitor(Rect rect, bool primary = false,
                            std::optional<Rect> workArea = std::nullopt, double scale = 1);

    std::vector<NativeWindow> markedWindows() const;
    std::vector<OverlayPlacement> placements() const;
    std::vector<NativeWindow> raisedWindows() const;
    std::vector<NativeWindow> windowsKeptAbove() const;
    // Every switch asked for, in order, and what the last one for a window left it at.
    std::vector<InputPassThrough> inputPassThroughSwitches() const;
    std::optional<bool> inputPassesThrough(NativeWindow window) const;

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
    std::unique_ptr<OverlayWatch> watchOverlay(NativeWindow /*window*/) override {
        return overlayWatch ? overlayWatch() : nullptr;
    }
    Status setInputPassThrough(NativeWindow window, bool on) override;
    bool compositing() override;
    Status openPath(const std::string& path) override;
    Status openAddress(const std::string& address) override;
    Result<std::filesystem::path> roamingAppDataFolder() override;
    Result<bool> isAutostartEnabled(const std::string& appName) override;
    Status enableAutostart(const std::string& appName, const std::filesystem::path& executable,
                           const std::vector<std::string>& args) override;
    Status disableAutostart(const std::string& appName) override;
    OverlaySurface* overlaySurface() override { return drawnOverlay; }
    std::optional<std::chrono::milliseconds> inputIdleTime() override { return inputIdle; }

private:
    const FakeMonitor* nearestScreen(Point point) const;

    mutable std::mutex m_windowCallsMutex;
    std::vector<NativeWindow> m_marked;
    std::vector<OverlayPlacement> m_placements;
    std::vector<NativeWindow> m_raised;
    std::vector<NativeWindow> m_keptAbove;
    std::vector<InputPassThrough> m_passThrough;
};

}  // namespace pomi::platform
