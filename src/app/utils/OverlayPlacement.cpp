/*
 * Looks the pet overlay up in the registry, works out one rectangle for the monitors and hands it
 * to the desktop together with the window's native handle. Widgets are used on the UI thread only;
 * the placing done on other threads needs just the handle and plain values. Start-up places from a
 * delayed thread, while repositioning and reopening block until the UI thread has done its part.
 */
#include "app/utils/OverlayPlacement.h"

#include <optional>
#include <string>
#include <thread>

#include "app/log/Targets.h"
#include "app/utils/ClickThrough.h"
#include "app/utils/UiThread.h"
#include "app/utils/VirtualDesktop.h"
#include "app/utils/WindowLabels.h"

namespace pomi::app {

namespace {

std::string describe(const platform::Rect& r) {
    return std::to_string(r.width) + "x" + std::to_string(r.height) + " at (" +
           std::to_string(r.x) + "," + std::to_string(r.y) + ")";
}

}  // namespace

OverlayPlacement::OverlayPlacement(WindowRegistry& registry, WindowFactory& factory,
                                   platform::Desktop& desktop, log::Logger& logger)
    : m_registry(registry), m_factory(factory), m_desktop(desktop), m_logger(logger) {}

Status OverlayPlacement::placeAtStartUp(std::chrono::milliseconds delay) {
    QWidget* window = m_registry.find(kPetOverlayLabel);
    if (window == nullptr) {
        return Status::failure(std::string("no window ") + kPetOverlayLabel);
    }
    (void)setClickThrough(m_desktop, *window, true);  // a failed switch is harmless here
    const auto handle = static_cast<platform::NativeWindow>(window->winId());

    const auto monitors = m_desktop.monitors();
    // A failed monitor query counts as an empty list, and missing bounds give way to the fallback,
    // so start-up always has a rectangle to place.
    const platform::Rect bounds =
        virtualDesktopBounds(monitors.value_or(std::vector<platform::DisplayMonitor>{}))
            .value_or(kFallbackVirtualDesktop);
    m_logger.info(log::target::kPomi, "Virtual desktop: " + describe(bounds));

    // The detached thread may outlive this object, so it captures the desktop rather than `this`;
    // the desktop itself must live until the delay has passed and both calls have returned.
    platform::Desktop& desktop = m_desktop;
    std::thread([&desktop, handle, bounds, delay] {
        std::this_thread::sleep_for(delay);
        desktop.placeOverlay(handle, bounds);
        desktop.raiseOverlay(handle);
    }).detach();
    return Status::success();
}

Status OverlayPlacement::reposition() {
    std::optional<platform::NativeWindow> handle;
    std::optional<std::vector<platform::DisplayMonitor>> monitors;
    // Writing to the locals by reference works because this call waits until the lambda has run.
    runOnUiThreadAndWait([&] {
        QWidget* window = m_registry.find(kPetOverlayLabel);
        if (window == nullptr) {
            return;
        }
        monitors = m_desktop.monitors();
        handle = static_cast<platform::NativeWindow>(window->winId());
    });
    if (!handle) {
        return Status::failure(kPetWindowNotFoundForPlacement);
    }
    const auto bounds =
        virtualDesktopBounds(monitors.value_or(std::vector<platform::DisplayMonitor>{}));
    // Unlike at start-up there is no fallback: without bounds the window stays where it is,
    // nothing is logged, and the caller still gets success.
    if (!bounds) {
        return Status::success();
    }
    m_desktop.placeOverlay(*handle, *bounds);
    m_logger.info(log::target::kUtils, "repositioned window to (" + std::to_string(bounds->x) +
                                           "," + std::to_string(bounds->y) + ") " +
                                           std::to_string(bounds->width) + "x" +
                                           std::to_string(bounds->height));
    return Status::success();
}

Status OverlayPlacement::reopen() {
    Status status = Status::success();
    runOnUiThreadAndWait([&] {
        if (QWidget* existing = m_registry.find(kPetOverlayLabel); existing != nullptr) {
            // The overlay never takes the keyboard focus; bringing it forward is all of it.
            existing->raise();
            m_logger.info(log::target::kUtils, "Main window already exists, brought to focus");
            return;
        }
        QWidget* window = m_factory.reopenPetOverlayWindow();
        // A failed switch is returned to the caller here, although the window has been opened by
        // then.
        status = setClickThrough(m_desktop, *window, true);
        if (status) {
            m_logger.info(log::target::kUtils, "Reopened main window");
        }
    });
    return status;
}

}  // namespace pomi::app
