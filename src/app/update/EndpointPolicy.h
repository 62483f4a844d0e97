#pragma once

#include <string_view>

#include "result/Result.h"

namespace pomi::update {

// The manifest and the package must come over https. Plain http is allowed only to this
// machine (127.0.0.1, localhost, ::1), where a local server stands in for the real one.
// The package is held to the same rule because its signature names no version: over plain
// http anyone on the way could hand over an older signed package.
Status checkEndpoint(std::string_view address);
Status checkPackageAddress(std::string_view address);

}  // namespace pomi::update
