#pragma once

#include <string>

#include "result/Result.h"

namespace pomi::platform::xdg {

// Opens a path with the desktop's default handler by starting `xdg-open <path>` directly
// (no shell, so every character is part of the path). Returns once the program has
// started; the child is reaped in the background so it never lingers as a zombie.
// Failures carry the system's description: of the path when it does not exist, else of
// the start of xdg-open.
Status openWithXdgOpen(const std::string& path);

// Opens a web or mail address the same way; there is no file to check first.
Status openAddressWithXdgOpen(const std::string& address);

}  // namespace pomi::platform::xdg
