#pragma once

#include <optional>
#include <string_view>

#include "app/update/Manifest.h"
#include "result/Result.h"

namespace pomi::update {

// The manifest when it offers a version above `runningVersion`; empty when it does not; a
// failure when the manifest or either version cannot be read.
Result<std::optional<Manifest>> newerOffer(std::string_view manifestBody,
                                           std::string_view platformKey,
                                           std::string_view runningVersion);

}  // namespace pomi::update
