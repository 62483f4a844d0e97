#pragma once

#include <string>

#include "result/Result.h"

namespace pomi::platform::win32 {

// The per-user start-with-Windows entry: a value under HKCU\...\CurrentVersion\Run
// holding the command line, and its approval value under Explorer\StartupApproved\Run,
// where the Task Manager's start-up tab records that the user disabled the entry.
class StartupRegistration {
public:
    // `name` is the value name in UTF-16; `displayName` the same name for messages.
    StartupRegistration(std::wstring name, std::string displayName);

    // True when the Run value exists and the user has not disabled it in the Task Manager.
    // A Run value that is not text is an error: Windows would not run it either.
    Result<bool> isEnabled() const;
    // Writes the command line and marks the entry approved.
    Status enable(const std::wstring& commandLine) const;
    // Removes both values; values already absent are fine.
    Status disable() const;

private:
    std::wstring m_name;
    std::string m_displayName;
};

}  // namespace pomi::platform::win32
