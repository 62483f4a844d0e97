/*
 * Reads, writes and removes two values of the same name in the current user's registry: the
 * command to run and its approval. A query reads the Run value first and goes on to the approval
 * only when the Run value exists and is text. Enabling writes the command and then an approved
 * state, which replaces an earlier disabled mark; disabling deletes the two in the same order. No
 * registry state is kept between calls, and a registry error that ends a call comes back as a
 * message with the entry, the key and the system's text.
 */
#include "platform/win32/StartupRegistration.h"

#include <windows.h>

#include <array>
#include <utility>

#include "platform/win32/SystemErrorText.h"

namespace pomi::platform::win32 {

namespace {

constexpr const wchar_t* runKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr const wchar_t* approvalKey =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\StartupApproved\\Run";
// The two narrow texts serve the messages only, so a change to a key path above must be repeated
// here.
constexpr const char* runKeyText = "HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr const char* approvalKeyText =
    "HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\StartupApproved\\Run";

// Approval values are 12 bytes: a state word, then the FILETIME of the last change. The
// Task Manager writes 2 (or 6) for enabled and 3 (or 7) for disabled: bit 0 means disabled.
constexpr std::array<BYTE, 12> approvedValue{2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr BYTE disabledBit = 1;

struct ValueInfo {
    DWORD type = REG_NONE;
    DWORD size = 0;
};

// Type and size of a value, and how the look-up went (ERROR_FILE_NOT_FOUND: no such value).
std::pair<ValueInfo, LSTATUS> valueInfo(const wchar_t* key, const std::wstring& name) {
    ValueInfo info;
    // Without a data buffer the call reports type and size only. RRF_NOEXPAND leaves a
    // REG_EXPAND_SZ value unexpanded, so the type is the stored one.
    const LSTATUS status = RegGetValueW(HKEY_CURRENT_USER, key, name.c_str(),
                                        RRF_RT_ANY | RRF_NOEXPAND, &info.type, nullptr, &info.size);
    return {info, status};
}

// A missing key counts like a missing value: queries and removals take both as a normal state, not
// as an error.
bool isAbsent(LSTATUS status) {
    return status == ERROR_FILE_NOT_FOUND || status == ERROR_PATH_NOT_FOUND;
}

}  // namespace

StartupRegistration::StartupRegistration(std::wstring name, std::string displayName)
    : m_name(std::move(name)), m_displayName(std::move(displayName)) {}

Result<bool> StartupRegistration::isEnabled() const {
    const auto [run, runStatus] = valueInfo(runKey, m_name);
    if (isAbsent(runStatus)) {
        return false;
    }
    if (runStatus != ERROR_SUCCESS) {
        return Result<bool>::failure("Cannot read the start-up entry '" + m_displayName +
                                     "' under " + runKeyText + ": " +
                                     systemErrorText(static_cast<std::uint32_t>(runStatus)));
    }
    if (run.type != REG_SZ && run.type != REG_EXPAND_SZ) {
        return Result<bool>::failure("The start-up entry '" + m_displayName + "' under " +
                                     runKeyText + " is not text (registry type " +
                                     std::to_string(run.type) + ")");
    }

    std::array<BYTE, approvedValue.size()> approval{};
    DWORD type = REG_NONE;
    // Passed in as the buffer's capacity, 12 bytes, and overwritten by the call with the size of
    // the data.
    DWORD size = approval.size();
    const LSTATUS approvalStatus = RegGetValueW(HKEY_CURRENT_USER, approvalKey, m_name.c_str(),
                                                RRF_RT_ANY, &type, approval.data(), &size);
    if (isAbsent(approvalStatus)) {
        return true;  // never touched in the Task Manager
    }
    // ERROR_MORE_DATA means a value longer than 12 bytes. It is let through here because the shape
    // check below deals with it.
    if (approvalStatus != ERROR_SUCCESS && approvalStatus != ERROR_MORE_DATA) {
        return Result<bool>::failure("Cannot read the approval of the start-up entry '" +
                                     m_displayName + "' under " + approvalKeyText + ": " +
                                     systemErrorText(static_cast<std::uint32_t>(approvalStatus)));
    }
    // A value of another shape is not the Task Manager's: it disables nothing.
    if (type != REG_BINARY || size == 0 || approvalStatus == ERROR_MORE_DATA) {
        return true;
    }
    // Only the lowest bit of the first byte counts: 2 & 1 and 6 & 1 give 0, enabled; 3 & 1 and 7 &
    // 1 give 1, disabled.
    return (approval[0] & disabledBit) == 0;
}

Status StartupRegistration::enable(const std::wstring& commandLine) const {
    // The registry counts bytes, and REG_SZ data includes the terminating null: 10 characters make
    // (10 + 1) * 2 = 22 bytes.
    const auto bytes = static_cast<DWORD>((commandLine.size() + 1) * sizeof(wchar_t));
    const LSTATUS runStatus = RegSetKeyValueW(HKEY_CURRENT_USER, runKey, m_name.c_str(), REG_SZ,
                                              commandLine.c_str(), bytes);
    if (runStatus != ERROR_SUCCESS) {
        return Status::failure("Cannot write the start-up entry '" + m_displayName + "' under " +
                               runKeyText + ": " +
                               systemErrorText(static_cast<std::uint32_t>(runStatus)));
    }
    // Written even when no approval exists yet. Without this step an entry disabled in the Task
    // Manager would stay disabled despite its new command.
    const LSTATUS approvalStatus =
        RegSetKeyValueW(HKEY_CURRENT_USER, approvalKey, m_name.c_str(), REG_BINARY,
                        approvedValue.data(), approvedValue.size());
    if (approvalStatus != ERROR_SUCCESS) {
        return Status::failure("Cannot write the approval of the start-up entry '" + m_displayName +
                               "' under " + approvalKeyText + ": " +
                               systemErrorText(static_cast<std::uint32_t>(approvalStatus)));
    }
    return Status::success();
}

Status StartupRegistration::disable() const {
    const LSTATUS runStatus = RegDeleteKeyValueW(HKEY_CURRENT_USER, runKey, m_name.c_str());
    // An absent Run value does not end the call, since an approval may still be left to remove.
    if (runStatus != ERROR_SUCCESS && !isAbsent(runStatus)) {
        return Status::failure("Cannot remove the start-up entry '" + m_displayName + "' under " +
                               runKeyText + ": " +
                               systemErrorText(static_cast<std::uint32_t>(runStatus)));
    }
    // Reached only once the Run value is gone. If that removal failed, the approval stays, so a
    // disabled entry does not turn enabled.
    const LSTATUS approvalStatus =
        RegDeleteKeyValueW(HKEY_CURRENT_USER, approvalKey, m_name.c_str());
    if (approvalStatus != ERROR_SUCCESS && !isAbsent(approvalStatus)) {
        return Status::failure("Cannot remove the approval of the start-up entry '" +
                               m_displayName + "' under " + approvalKeyText + ": " +
                               systemErrorText(static_cast<std::uint32_t>(approvalStatus)));
    }
    return Status::success();
}

}  // namespace pomi::platform::win32
