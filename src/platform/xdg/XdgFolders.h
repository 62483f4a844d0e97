#pragma once

#include <filesystem>

#include "result/Result.h"

namespace pomi::platform::xdg {

// The XDG config home from the two variables' values (nullptr when unset):
// $XDG_CONFIG_HOME when it is an absolute path, else $HOME/.config when HOME is one.
Result<std::filesystem::path> configHomeFrom(const char* xdgConfigHome, const char* home);

// The same, from this process's environment.
Result<std::filesystem::path> configHome();

}  // namespace pomi::platform::xdg
