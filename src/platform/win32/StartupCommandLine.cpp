/*
 * Builds one command string from an executable and its arguments, passing each part through the
 * same quoting step.
 */
#include "platform/win32/StartupCommandLine.h"

namespace pomi::platform::win32 {

namespace {

std::wstring quotedWhenSpaced(const std::wstring& part) {
    if (part.find_first_of(L" \t") == std::wstring::npos) {
        return part;
    }
    return L"\"" + part + L"\"";
}

}  // namespace

std::wstring startupCommandLine(const std::wstring& executable,
                                const std::vector<std::wstring>& args) {
    // The executable comes first without a leading space, so an empty argument list yields it
    // alone.
    std::wstring line = quotedWhenSpaced(executable);
    for (const std::wstring& arg : args) {
        line += L' ';
        line += quotedWhenSpaced(arg);
    }
    return line;
}

}  // namespace pomi::platform::win32
