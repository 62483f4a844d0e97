/*
 * Answers a desktop's questions from public fields a test fills in, and records what the program
 * asks the desktop to do. Questions about monitors read `screens`, with the fail flags checked
 * first. The window calls append to private lists under one mutex, and the matching getters copy
 * those lists out under the same mutex, so a test can look while another thread is still calling.
 * The other fields are read and written without a lock.
 */
#include "platform/fake/FakeDesktop.h"

#include "platform/NearestRect.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace pomi::platform {

// The returned reference lets a test adjust the monitor further, for example its raw DPI, which
// starts at 96 by 96. It points into `screens`, so adding another monitor may leave it dangling.
FakeMonitor& FakeDesktop::addMonitor(Rect rect, bool primary, std::optional<Rect> workArea,
                                     double scale) {
    FakeMonitor screen;
    screen.monitor = DisplayMonitor{rect, scale};
    screen.workArea = workArea.value_or(rect);
    screen.primary = primary;
    return screens.emplace_back(screen);
}

std::vector<NativeWindow> FakeDesktop::markedWindows() const {
    // The copy is made before the lock is released, so the caller holds a snapshot that later
    // calls do not change.
    std::lock_guard lock(m_windowCallsMutex);
    return m_marked;
}

std::vector<OverlayPlacement> FakeDesktop::placements() const {
    std::lock_guard lock(m_windowCallsMutex);
    return m_placements;
}

std::vector<NativeWindow> FakeDesktop::raisedWindows() const {
    std::lock_guard lock(m_windowCallsMutex);
    return m_raised;
}

std::vector<NativeWindow> FakeDesktop::windowsKeptAbove() const {
    std::lock_guard lock(m_windowCallsMutex);
    return m_keptAbove;
}

std::vector<InputPassThrough> FakeDesktop::inputPassThroughSwitches() const {
    std::lock_guard lock(m_windowCallsMutex);
    return m_passThrough;
}

std::optional<bool> FakeDesktop::inputPassesThrough(NativeWindow window) const {
    std::lock_guard lock(m_windowCallsMutex);
    // Searching from the back finds the latest switch: after on, then off for the same window, the
    // answer is false. A window that was never switched gives nullopt, which is not the same as
    // false.
    const auto last =
        std::find_if(m_passThrough.rbegin(), m_passThrough.rend(),
                     [window](const InputPassThrough& s) { return s.window == window; });
    return last == m_passThrough.rend() ? std::nullopt : std::optional<bool>(last->on);
}

std::optional<std::vector<DisplayMonitor>> FakeDesktop::monitors() {
    if (monitorsFail) {
        return std::nullopt;
    }
    std::vector<DisplayMonitor> list;
    list.reserve(screens.size());
    for (const FakeMonitor& screen : screens) {
        list.push_back(screen.monitor);
    }
    return list;
}

std::optional<Point> FakeDesktop::primaryMonitorOrigin() {
    if (primaryFails) {
        return std::nullopt;
    }
    // The first screen marked primary wins when several are; with none marked the call fails just
    // as it does with primaryFails.
    const auto primary = std::find_if(screens.begin(), screens.end(),
                                      [](const FakeMonitor& s) { return s.primary; });
    if (primary == screens.end()) {
        return std::nullopt;
    }
    return Point{primary->monitor.rect.x, primary->monitor.rect.y};
}

// Null when there are no screens. The pointer goes into `screens` and holds only until that vector
// changes.
const FakeMonitor* FakeDesktop::nearestScreen(Point point) const {
    const auto index =
        nearestIndex(screens, point, [](const FakeMonitor& screen) { return screen.monitor.rect; });
    return index ? &screens[*index] : nullptr;
}

std::optional<RawDpi> FakeDesktop::rawDpiNear(Point point) {
    // A scripted failure and an empty desktop both end as a null screen, so either gives nullopt,
    // as does a screen whose own value is unset.
    const FakeMonitor* screen = monitorsFail ? nullptr : nearestScreen(point);
    return screen ? screen->rawDpi : std::nullopt;
}

std::optional<Rect> FakeDesktop::workAreaNear(Point point) {
    const FakeMonitor* screen = monitorsFail ? nullptr : nearestScreen(point);
    return screen ? screen->workArea : std::nullopt;
}

std::optional<Point> FakeDesktop::cursorPosition() {
    return cursor;
}

std::chrono::system_clock::time_point FakeDesktop::wallClock() {
    return now;
}

void FakeDesktop::markOverlayWindow(NativeWindow window) {
    std::lock_guard lock(m_windowCallsMutex);
    m_marked.push_back(window);
}

void FakeDesktop::placeOverlay(NativeWindow window, Rect bounds) {
    std::lock_guard lock(m_windowCallsMutex);
    m_placements.push_back(OverlayPlacement{window, bounds});
}

void FakeDesktop::raiseOverlay(NativeWindow window) {
    std::lock_guard lock(m_windowCallsMutex);
    m_raised.push_back(window);
}

void FakeDesktop::keepOverlayAbove(NativeWindow window) {
    std::lock_guard lock(m_windowCallsMutex);
    m_keptAbove.push_back(window);
}

Status FakeDesktop::setInputPassThrough(NativeWindow window, bool on) {
    std::lock_guard lock(m_windowCallsMutex);
    m_passThrough.push_back(InputPassThrough{window, on});
    return Status::success();
}

bool FakeDesktop::compositing() {
    return compositorRunning;
}

Status FakeDesktop::openPath(const std::string& path) {
    // Recorded before the scripted result is returned, so a path shows up here even when opening
    // it is made to fail.
    openedPaths.push_back(path);
    return openPathResult;
}

Status FakeDesktop::openAddress(const std::string& address) {
    openedAddresses.push_back(address);
    return Status::success();
}

Result<std::filesystem::path> FakeDesktop::roamingAppDataFolder() {
    return roamingFolder;
}

Result<bool> FakeDesktop::isAutostartEnabled(const std::string& appName) {
    if (autostartError) {
        return Result<bool>::failure(*autostartError);
    }
    return autostartEntries.contains(appName);
}

Status FakeDesktop::enableAutostart(const std::string& appName,
                                    const std::filesystem::path& executable,
                                    const std::vector<std::string>& args) {
    if (autostartError) {
        return Status::failure(*autostartError);
    }
    // Enabling again under the same name replaces the entry, so the executable and arguments of
    // the last call stand.
    autostartEntries[appName] = FakeAutostartEntry{executable, args};
    return Status::success();
}

Status FakeDesktop::disableAutostart(const std::string& appName) {
    if (autostartError) {
        return Status::failure(*autostartError);
    }
    // Erasing a name that has no entry does nothing, and the call still succeeds.
    autostartEntries.erase(appName);
    return Status::success();
}

}  // namespace pomi::platform
