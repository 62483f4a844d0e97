#include "platform/win32/ShellOpen.h"

#include <windows.h>

#include <shellapi.h>

#include "platform/win32/SystemErrorText.h"
#include "platform/win32/WideText.h"

namespace pomi::platform::win32 {

namespace {

// ShellExecuteW answers a value above 32 on success.
constexpr INT_PTR shellExecuteSuccessAbove = 32;

}  // namespace

Status shellOpen(const std::string& target) {
    const Result<std::wstring> wide = toWide(target);
    if (!wide) {
        return Status::failure(wide.error());
    }
    SetLastError(ERROR_SUCCESS);
    const auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteW(nullptr, L"open", wide.value().c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    if (result > shellExecuteSuccessAbove) {
        return Status::success();
    }
    // The last error is the precise one (a missing folder on the way is "path not
    // found" where the return value only says "file not found"); the return value's small
    // codes are system error codes too.
    const DWORD lastError = GetLastError();
    return Status::failure(
        systemErrorText(lastError != ERROR_SUCCESS ? lastError : static_cast<DWORD>(result)));
}

}  // namespace pomi::platform::win32
