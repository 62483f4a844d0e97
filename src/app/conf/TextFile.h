#pragma once

#include <filesystem>
#include <string>

#include "platform/Result.h"

namespace pomi::app::conf {

// The whole file as bytes; the error names the path and the system's reason.
Result<std::string> readTextFile(const std::filesystem::path& path);

}  // namespace pomi::app::conf
