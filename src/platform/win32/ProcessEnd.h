#pragma once

namespace pomi::platform::win32 {

// Ends the process at once with `code`, running no DLL's detach code: a DLL thread still
// waiting there would keep ExitProcess from ever returning. Flush what must be written first.
[[noreturn]] void endProcessNow(unsigned int code);

}  // namespace pomi::platform::win32
