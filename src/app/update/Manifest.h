#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "result/Result.h"

namespace pomi::update {

// The fields of the update manifest that the check uses.
struct Manifest {
    std::string version;
    std::optional<std::string> notes;
    std::optional<std::string> pubDate;
    std::string url;        // where the package is downloaded
    std::string signature;  // base64 of the package's minisign signature file
};

// Reads a manifest. `url` and `signature` come from the entry `platformKey` of `platforms`,
// or from the top level when there is no `platforms`.
Result<Manifest> parseManifest(std::string_view body, std::string_view platformKey);

}  // namespace pomi::update
