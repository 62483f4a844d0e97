#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "result/Result.h"

namespace pomi::files {

// The whole of a regular file as bytes. Never blocks and never throws; fails with a message
// that names the path when it is not a regular file, cannot be read, or holds more than
// `limit` bytes (checked while reading too, for a file that grows).
Result<std::string> readWholeFile(const std::filesystem::path& path, std::uintmax_t limit);

}  // namespace pomi::files
