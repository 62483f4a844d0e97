#pragma once

#include <string_view>

#include "platform/Result.h"

namespace pomi::update {

// The manifest must come over https. Plain http is allowed only to this machine
// (127.0.0.1, localhost, ::1), where a local server stands in for the real one.
Status checkEndpoint(std::string_view address);

}  // namespace pomi::update
