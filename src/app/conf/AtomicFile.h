#pragma once

#include <filesystem>
#include <string_view>

#include "result/Result.h"

namespace pomi::app::conf {

// Replaces the file with `bytes` through a temporary file and a rename, so a reader sees
// the old or the new content, never a part. Missing folders are created first.
Status writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace pomi::app::conf
