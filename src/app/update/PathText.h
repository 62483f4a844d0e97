#pragma once

#include <filesystem>
#include <string>

namespace pomi::update {

// A path as UTF-8 text. path::string() would use the ANSI code page on Windows and lose
// characters outside it (a user name with accents in the temporary folder, say).
std::string utf8Text(const std::filesystem::path& path);

}  // namespace pomi::update
