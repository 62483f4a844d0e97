#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "result/Result.h"

namespace pomi::files {

// Paths travel as UTF-8 text (to the pages, into log lines). Windows paths are UTF-16 and
// may hold unpaired surrogates, which have no UTF-8 form: those fail.
Result<std::string> pathToText(const std::filesystem::path& path);
std::filesystem::path pathFromText(std::string_view text);
// The path for an error message; never fails.
std::string pathForMessage(const std::filesystem::path& path);

}  // namespace pomi::files
