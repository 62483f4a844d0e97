#pragma once

#include <string>
#include <string_view>

#include "result/Result.h"

namespace pomi::petimport {

// A file name as a pack stores it, made into a path inside the pack: '\' read as '/',
// "." parts and a trailing '/' dropped, names that are not UTF-8 read as Shift-JIS (as
// Japanese packs are made). Fails for what would leave the pack: an absolute name, a
// drive letter, a ".." part; and for bytes that are neither UTF-8 nor Shift-JIS.
Result<std::string> packPath(std::string_view stored);

bool isUtf8(std::string_view text);

// Shift-JIS (Windows' code page 932) as UTF-8; fails on bytes it does not hold.
Result<std::string> utf8FromShiftJis(std::string_view text);

}  // namespace pomi::petimport
