#pragma once

#include <string>
#include <string_view>

#include "result/Result.h"

namespace pomi::platform::win32 {

// UTF-8 at the Desktop interface, UTF-16 for the wide-character Win32 calls.
// Invalid input fails rather than turning into replacement characters: a changed path
// or registry name would point somewhere else.
Result<std::wstring> toWide(std::string_view utf8);
Result<std::string> toUtf8(std::wstring_view utf16);

}  // namespace pomi::platform::win32
