#pragma once

#include <string>
#include <vector>

namespace pomi::platform::win32 {

// The command a Run entry holds: the executable, then each argument after one space.
// A part with a space or tab is put in double quotes; otherwise Windows would take
// "C:\Program" of "C:\Program Files\..." for the program and run C:\Program.exe.
std::wstring startupCommandLine(const std::wstring& executable,
                                const std::vector<std::wstring>& args);

}  // namespace pomi::platform::win32
