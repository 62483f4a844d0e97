#include "platform/win32/ProcessEnd.h"

#include <windows.h>

#include <cstdlib>

namespace pomi::platform::win32 {

void endProcessNow(unsigned int code) {
    TerminateProcess(GetCurrentProcess(), code);
    std::_Exit(static_cast<int>(code));  // only if the system refused
}

}  // namespace pomi::platform::win32
