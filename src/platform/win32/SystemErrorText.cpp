/*
 * Asks Windows for the message of an error code, trims its end and converts it to UTF-8, falling
 * back to the bare number when any of this yields no text.
 */
#include "platform/win32/SystemErrorText.h"

#include <windows.h>

#include <memory>

namespace pomi::platform::win32 {

std::string systemErrorText(std::uint32_t code) {
    wchar_t* buffer = nullptr;
    // With ALLOCATE_BUFFER the system allocates the text and stores its address through the cast
    // pointer. IGNORE_INSERTS leaves placeholders such as %1 alone, as no arguments are passed.
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    const std::unique_ptr<wchar_t, decltype(&LocalFree)> owned(buffer, &LocalFree);
    std::wstring text(buffer == nullptr ? L"" : buffer, length);
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' ')) {
        text.pop_back();
    }
    // Not toUtf8: that reports its own failures with this function.
    const int size =
        text.empty() ? 0
                     : WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                           nullptr, 0, nullptr, nullptr);
    // Covers a missing message, one that was only blanks and a failed conversion: code 5 would
    // give "error 5".
    if (size <= 0) {
        return "error " + std::to_string(code);
    }
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), size,
                        nullptr, nullptr);
    return utf8;
}

}  // namespace pomi::platform::win32
