#pragma once

#include <filesystem>
#include <string>

#include "result/Result.h"

namespace pomi::app::conf {

// The whole of a JSON file of Pomi's as bytes (at most files::kJsonFileLimit). Never blocks:
// a folder, FIFO, device or socket fails, and so does a larger file; the error names the
// path and the reason.
Result<std::string> readTextFile(const std::filesystem::path& path);

}  // namespace pomi::app::conf
