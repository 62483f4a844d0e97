#pragma once

#include <nlohmann/json.hpp>

#include "engine/host/DispatchType.h"

namespace pomi::settings {

inline constexpr const char* kChangeMessage = "Hey, re-render pets! :)";

// The payload of "settingWindowToPetOverlay", members in this order: message (always
// kChangeMessage; receivers ignore it), dispatchType (the type's text value) and value.
nlohmann::ordered_json changePayload(engine::DispatchType type, nlohmann::ordered_json value);

}  // namespace pomi::settings
