#pragma once

#include <cstdint>
#include <string>

namespace pomi::platform::win32 {

// The system's own description of a Win32 error code or HRESULT, in UTF-8, without the
// trailing line break; "error N" when the system has none.
std::string systemErrorText(std::uint32_t code);

}  // namespace pomi::platform::win32
