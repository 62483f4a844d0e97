#pragma once

#include <chrono>

#include "app/log/Logger.h"
#include "app/utils/WindowFactory.h"
#include "app/utils/WindowRegistry.h"
#include "platform/Desktop.h"
#include "result/Result.h"

namespace pomi::app {

// Stretches the pet overlay over every monitor: once at start-up, and again on request.
class OverlayPlacement {
public:
    static constexpr std::chrono::milliseconds kStartUpDelay{400};

    OverlayPlacement(WindowRegistry& registry, WindowFactory& factory, platform::Desktop& desktop,
                     log::Logger& logger);

    // On the UI thread: click-through on, bounds computed and logged, then a short-lived
    // thread places the window after `delay`. Fails only when there is no overlay window.
    Status placeAtStartUp(std::chrono::milliseconds delay = kStartUpDelay);

    // Bodies of reposition_main_window and reopen_main_window. They run on a worker
    // thread; window work is carried out on the UI thread.
    Status reposition();
    Status reopen();

private:
    WindowRegistry& m_registry;
    WindowFactory& m_factory;
    platform::Desktop& m_desktop;
    log::Logger& m_logger;
};

inline constexpr const char* kPetWindowNotFoundForPlacement = "pet window not found";

}  // namespace pomi::app
