#pragma once

#include <string>

#include "result/Result.h"

namespace pomi::platform::win32 {

// Opens a path or an address (UTF-8) with the shell's "open" action. The text is handed
// over as one item and never reaches a command interpreter.
Status shellOpen(const std::string& target);

}  // namespace pomi::platform::win32
