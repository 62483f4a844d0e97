#pragma once

#include "engine/host/DispatchType.h"
#include "engine/host/PageHost.h"

namespace pomi::settings {

inline constexpr const char* kPetOverlayLabel = "main";

// Sends "settingWindowToPetOverlay" with the change payload to the window "main", if such
// a window exists (the host is asked first); otherwise sends nothing. Returns at once.
void notifyPetOverlay(engine::PageHost& host, engine::DispatchType dispatchType,
                      engine::Json newValue);

}  // namespace pomi::settings
