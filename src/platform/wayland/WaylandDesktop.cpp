#include "platform/wayland/WaylandDesktop.h"

#include <cmath>

#include "platform/NearestRect.h"

namespace pomi::platform::wayland {

namespace {

constexpr double kMillimetresPerInch = 25.4;

std::uint32_t dotsPerInch(std::uint32_t pixels, int millimetres) {
    if (millimetres <= 0) {
        return 0;
    }
    return static_cast<std::uint32_t>(std::lround(pixels * kMillimetresPerInch / millimetres));
}

}  // namespace

WaylandDesktop::WaylandDesktop(std::unique_ptr<LayerShellOverlay> overlay)
    : m_overlay(std::move(overlay)) {}

// The areas panels leave free are all the overlay has of each output: they are its monitors
// and their work areas alike. The compositor scales the surfaces itself.
std::optional<std::vector<DisplayMonitor>> WaylandDesktop::monitors() {
    const std::vector<Rect> areas = m_overlay->areas();
    if (areas.empty()) {
        return std::nullopt;
    }
    std::vector<DisplayMonitor> monitors;
    for (const Rect& area : areas) {
        monitors.push_back({area, 1});
    }
    return monitors;
}

// The first output is where the overlay's coordinates start.
std::optional<Point> WaylandDesktop::primaryMonitorOrigin() {
    const std::vector<Rect> areas = m_overlay->areas();
    if (areas.empty()) {
        return std::nullopt;
    }
    return Point{areas.front().x, areas.front().y};
}

std::optional<RawDpi> WaylandDesktop::rawDpiNear(Point point) {
    const std::vector<Rect> areas = m_overlay->areas();
    const auto nearest = nearestIndex(areas, point, [](const Rect& area) { return area; });
    if (!nearest) {
        return std::nullopt;
    }
    const auto [wide, high] = m_overlay->physicalSizeNear(point);
    return RawDpi{dotsPerInch(areas[*nearest].width, wide),
                  dotsPerInch(areas[*nearest].height, high)};
}

std::optional<Rect> WaylandDesktop::workAreaNear(Point point) {
    const std::vector<Rect> areas = m_overlay->areas();
    const auto nearest = nearestIndex(areas, point, [](const Rect& area) { return area; });
    if (!nearest) {
        return std::nullopt;
    }
    return areas[*nearest];
}

std::optional<Point> WaylandDesktop::cursorPosition() {
    m_answeredAtSighting = m_overlay->pointerSightings();
    return m_overlay->pointerPosition();
}

// The pointer's last place over the overlay is the answer until the compositor tells of
// it again, which readEvents hears; an answer older than that news must be asked again.
std::chrono::milliseconds WaylandDesktop::cursorUnchangedFor() {
    if (m_answeredAtSighting != m_overlay->pointerSightings())
        return {};
    return std::chrono::hours(1);
}

int WaylandDesktop::eventDescriptor() {
    return m_overlay->pointerNewsDescriptor();
}

DesktopNews WaylandDesktop::readEvents() {
    DesktopNews news;
    news.cursorMoved = m_overlay->takePointerNews();
    return news;
}

std::optional<std::chrono::milliseconds> WaylandDesktop::inputIdleTime() {
    return m_overlay->inputIdleTime();
}

std::chrono::system_clock::time_point WaylandDesktop::wallClock() {
    return std::chrono::system_clock::now();
}

// The overlay layer keeps the surfaces above every window, out of taskbars and pagers, on
// every workspace and without the keyboard; they follow the outputs by themselves.
void WaylandDesktop::markOverlayWindow(NativeWindow /*window*/) {}
void WaylandDesktop::placeOverlay(NativeWindow /*window*/, Rect /*bounds*/) {}
void WaylandDesktop::raiseOverlay(NativeWindow /*window*/) {}
void WaylandDesktop::keepOverlayAbove(NativeWindow /*window*/) {}

// Passing the pointer through leaves the overlay only the region over the pets, where the
// pointer must still be seen; taking it again takes it everywhere.
Status WaylandDesktop::setInputPassThrough(NativeWindow /*window*/, bool on) {
    m_overlay->setTakesAllInput(!on);
    return Status::success();
}

bool WaylandDesktop::compositing() {
    return true;
}

}  // namespace pomi::platform::wayland
