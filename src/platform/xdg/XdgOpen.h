#pragma once

#include <string>

#include "result/Result.h"

namespace pomi::platform::xdg {

// Opens a path with the desktop's default handler by starting `xdg-open <path>` directly
// (no shell, so every character is part of the path). Returns once xdg-open has ended, or
// after at most 1.5 s while it is still running (then it counts as opened, and is reaped
// in the background so it never lingers as a zombie). Failures carry the system's
// description of the path when it does not exist, of the start of xdg-open, or what
// xdg-open's exit status means.
Status openWithXdgOpen(const std::string& path);

// Opens a web or mail address the same way; there is no file to check first.
Status openAddressWithXdgOpen(const std::string& address);

}  // namespace pomi::platform::xdg
