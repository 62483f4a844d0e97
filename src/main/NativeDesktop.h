#pragma once

#include <memory>

#include "platform/Desktop.h"
#include "platform/Result.h"

namespace pomi::app {

// The Desktop backend of the platform this executable runs on.
Result<std::unique_ptr<platform::Desktop>> createNativeDesktop();

}  // namespace pomi::app
