/*
 * Converts text between UTF-8 and UTF-16 in both directions, strictly. Each function makes two
 * system calls, the first to validate and measure, the second to fill a string of exactly that
 * size.
 */
#include "platform/win32/WideText.h"

#include <windows.h>

#include <limits>

#include "platform/win32/SystemErrorText.h"

namespace pomi::platform::win32 {

Result<std::wstring> toWide(std::string_view utf8) {
    // The system call rejects a length of 0, so without this an empty text would be reported as
    // invalid.
    if (utf8.empty()) {
        return std::wstring();
    }
    // The Win32 length parameter is an int; a larger size would not survive the cast below.
    if (utf8.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return Result<std::wstring>::failure("text too long to convert");
    }
    const int inputSize = static_cast<int>(utf8.size());
    // An explicit input length means no terminating null is needed or counted: the three bytes of
    // the euro sign give a size of 1.
    const int size =
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), inputSize, nullptr, 0);
    if (size <= 0) {
        return Result<std::wstring>::failure("text is not valid UTF-8: " +
                                             systemErrorText(GetLastError()));
    }
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), inputSize, wide.data(), size);
    return wide;
}

Result<std::string> toUtf8(std::wstring_view utf16) {
    if (utf16.empty()) {
        return std::string();
    }
    if (utf16.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return Result<std::string>::failure("text too long to convert");
    }
    const int inputSize = static_cast<int>(utf16.size());
    // WC_ERR_INVALID_CHARS makes an unpaired surrogate fail here.
    const int size = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, utf16.data(), inputSize,
                                         nullptr, 0, nullptr, nullptr);
    if (size <= 0) {
        return Result<std::string>::failure("text is not valid UTF-16: " +
                                            systemErrorText(GetLastError()));
    }
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, utf16.data(), inputSize, utf8.data(), size,
                        nullptr, nullptr);
    return utf8;
}

}  // namespace pomi::platform::win32
