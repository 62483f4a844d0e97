#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/OverlayWatch.h"
#include "platform/WorkAreaWatch.h"
#include "result/Result.h"

namespace pomi::platform {

// Positions are physical pixels of the virtual screen with the origin at the primary
// monitor's top-left corner; monitors left of or above it have negative coordinates.
struct Point {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

// A picture to draw on a window. Stamps with the same key have the same pixels.
struct WindowStamp {
    std::uint64_t key = 0;
    Rect rect;  // where the whole picture goes, in the window's coordinates
    // Writes the picture's premultiplied ARGB pixels, rows `stride` pixels apart.
    std::function<void(std::uint32_t* pixels, std::size_t stride)> unpack;
};

// One monitor as the window system enumerates it.
struct DisplayMonitor {
    Rect rect;
    double scale = 1;  // effective DPI / 96
    friend bool operator==(const DisplayMonitor&, const DisplayMonitor&) = default;
};

struct RawDpi {
    std::uint32_t x = 0;  // dots per inch
    std::uint32_t y = 0;
    friend bool operator==(const RawDpi&, const RawDpi&) = default;
};

class OverlaySurface;

// A top-level window the user sees on the current desktop: mapped, not minimized, neither
// a dock nor the desktop itself, and not Pomi's own.
struct DesktopWindow {
    Rect frame;               // with the window manager's frame, in the Desktop's coordinates
    bool fullScreen = false;  // the window asks to cover its monitor
    friend bool operator==(const DesktopWindow&, const DesktopWindow&) = default;
};

// Hears the desktop's windows change (shown, hidden, restacked, moved, resized, made full
// screen) as it happens, on a connection of its own.
class DesktopWindowsWatch {
public:
    virtual ~DesktopWindowsWatch() = default;

    // Can be read when there is news; then call readNews.
    virtual int descriptor() const = 0;
    // Takes in what was heard; true when the windows may have changed.
    virtual bool readNews() = 0;
    // The windows now, bottom to top; nullopt when they cannot be read. News that came in
    // meanwhile is kept for the next readNews, which the caller makes at once.
    virtual std::optional<std::vector<DesktopWindow>> windows() = 0;
};

// What readEvents heard.
struct DesktopNews {
    bool cursorMoved = false;     // the pointer moved after cursorUnchangedFor() said it rests
    bool connectionLost = false;  // nothing more will come: stop watching the descriptor
};

// The window system's handle of a top-level window (an HWND, an X11 window id).
using NativeWindow = std::uintptr_t;

// Everything the host asks of the operating system besides what the toolkit gives.
// Each call reads the system anew; only a resting pointer's place may be remembered, where
// the system tells when it moves. Implementations: x11, win32, wayland, fake.
class Desktop {
public:
    virtual ~Desktop() = default;

    // Monitors in the system's enumeration order; nullopt when the list cannot be read.
    virtual std::optional<std::vector<DisplayMonitor>> monitors() = 0;
    // Top-left corner of the primary monitor; nullopt when there is none.
    virtual std::optional<Point> primaryMonitorOrigin() = 0;
    // Raw (physical) DPI of the monitor nearest to a point; nullopt when unreadable.
    virtual std::optional<RawDpi> rawDpiNear(Point point) = 0;
    // Work area (the monitor minus taskbars and docks) of the monitor nearest to a point.
    virtual std::optional<Rect> workAreaNear(Point point) = 0;

    // Cursor position; nullopt when it cannot be read.
    virtual std::optional<Point> cursorPosition() = 0;
    // How long cursorPosition() keeps its last answer for sure, unless readEvents hears
    // that the pointer moved; zero where every call asks the system.
    virtual std::chrono::milliseconds cursorUnchangedFor() { return {}; }
    // A file descriptor that can be read when the system has news for the desktop;
    // -1 where there is none. When it can be read, call readEvents.
    virtual int eventDescriptor() { return -1; }
    virtual DesktopNews readEvents() { return {}; }
    // How long the user has left the pointer and keyboard alone, where the system tells
    // it; nullopt where it does not, and the cursor's position is watched instead.
    virtual std::optional<std::chrono::milliseconds> inputIdleTime() { return std::nullopt; }
    // The wall clock (system time, not monotonic).
    virtual std::chrono::system_clock::time_point wallClock() = 0;

    // Marks a window as the pet overlay: above other windows, no taskbar or pager entry, on
    // all desktops, never activated. Called before the window is first shown and again after
    // every time it is shown, since a window manager may drop the marks of a hidden window.
    virtual void markOverlayWindow(NativeWindow window) = 0;
    // Stretches the overlay over `bounds`, keeps it topmost and out of the taskbar, and
    // tells the shell it is not a full-screen application. Safe from any thread.
    virtual void placeOverlay(NativeWindow window, Rect bounds) = 0;
    // Puts the overlay on top again without moving it. Safe from any thread.
    virtual void raiseOverlay(NativeWindow window) = 0;
    // Puts the overlay back on top if an ordinary window has come above it, and its marks
    // back where they were dropped; nothing otherwise. Called while it shows, when its watch
    // hears news, or now and then where there is no watch.
    virtual void keepOverlayAbove(NativeWindow window) = 0;
    // Hears what may put the overlay wrong (see keepOverlayAbove and compositing) as it
    // happens; nullptr where the desktop cannot tell, and the caller looks now and then.
    virtual std::unique_ptr<OverlayWatch> watchOverlay(NativeWindow /*window*/) { return nullptr; }
    // Hears what may change the work areas and tells `changed`; nullptr where the toolkit's
    // own news of the screens is all there is.
    virtual std::unique_ptr<WorkAreaWatch> watchWorkAreas(WorkAreaWatch::Listener /*changed*/) {
        return nullptr;
    }
    // Lets every pointer event pass through the window to what lies beneath it (on), or
    // lets the window take them again (off). Touches nothing else of the window: its type,
    // states and shape stay as they are. Safe from any thread.
    virtual Status setInputPassThrough(NativeWindow window, bool on) = 0;
    // Whether a compositing manager draws the screen, so that a window's transparent
    // pixels show what lies beneath. Without one they show black.
    virtual bool compositing() = 0;
    // Whether Pomi can draw the overlay window's pixels itself, so that the toolkit keeps
    // no buffer of the whole window.
    virtual bool drawsOnWindows() const { return false; }
    // Draws premultiplied ARGB pixels (`stride` bytes a row) over `area` of the window, in
    // the window's own coordinates, replacing what was there. Where drawsOnWindows() is
    // false it does nothing.
    virtual void drawOnWindow(NativeWindow /*window*/, Rect /*area*/,
                              const std::uint32_t* /*pixels*/, int /*stride*/) {}
    // Clears `area` of the window and draws there what shows of `stamps`, which do not
    // overlap, as drawOnWindow would. Pictures may be kept by the desktop and drawn again
    // without being asked for. False, with nothing drawn, where that cannot be done: the
    // caller then draws the pixels.
    virtual bool stampOnWindow(NativeWindow /*window*/, Rect /*area*/,
                               const std::vector<WindowStamp>& /*stamps*/) {
        return false;
    }

    // Opens a path with the system's default handler, never through a command interpreter.
    virtual Status openPath(const std::string& path) = 0;
    // Opens a web or mail address with the system's default handler, the same way.
    virtual Status openAddress(const std::string& address) = 0;
    // The per-user roaming application-data folder (on Linux the XDG config home).
    virtual Result<std::filesystem::path> roamingAppDataFolder() = 0;

    // Start with the OS: one per-user entry named `appName` that runs `executable` with `args`.
    virtual Result<bool> isAutostartEnabled(const std::string& appName) = 0;
    virtual Status enableAutostart(const std::string& appName,
                                   const std::filesystem::path& executable,
                                   const std::vector<std::string>& args) = 0;
    virtual Status disableAutostart(const std::string& appName) = 0;

    // Hears the top-level windows of the current desktop change, and reads them (Pomi's own
    // left out); nullptr where the desktop cannot list them.
    virtual std::unique_ptr<DesktopWindowsWatch> watchWindows() { return nullptr; }

    // The surface Pomi draws the overlay on by itself, where the desktop has one (Wayland's
    // layer shell); nullptr where the overlay is an ordinary window that the toolkit draws.
    virtual OverlaySurface* overlaySurface() { return nullptr; }
};

}  // namespace pomi::platform
