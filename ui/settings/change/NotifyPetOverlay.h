#pragma once

#include "engine/host/PageHost.h"
#include "settings/change/DispatchType.h"

namespace pomi::settings {

inline constexpr const char* kPetOverlayLabel = "main";

// Sends "settingWindowToPetOverlay" with the change payload to the window "main", if such
// a window exists (the host is asked first); otherwise sends nothing. Returns at once.
void notifyPetOverlay(engine::PageHost& host, DispatchType dispatchType, engine::Json newValue);

}  // namespace pomi::settings
