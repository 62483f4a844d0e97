#pragma once

#include <memory>

#include "platform/Desktop.h"
#include "result/Result.h"

namespace pomi::app {

// Process settings the backend needs before the first window exists: per-monitor DPI
// awareness on Windows; nothing on X11.
void prepareNativeDesktop();

// The Desktop backend of the platform this executable runs on.
Result<std::unique_ptr<platform::Desktop>> createNativeDesktop();

}  // namespace pomi::app
