/*
 * Answers the wall clock from the system's clock, without asking the compositor.
 */
#include "platform/wayland/HiddenOverlayDesktop.h"

namespace pomi::platform::wayland {

std::chrono::system_clock::time_point HiddenOverlayDesktop::wallClock() {
    return std::chrono::system_clock::now();
}

}  // namespace pomi::platform::wayland
