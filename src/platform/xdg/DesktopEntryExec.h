#pragma once

#include <string>
#include <vector>

namespace pomi::platform::xdg {

// The value of a desktop entry's Exec key that runs `program` with `args` exactly as
// given: arguments with reserved characters are quoted, "%" is doubled, and the string
// escapes of the file format are applied last (so a literal backslash inside quotes
// becomes four backslashes in the file).
std::string desktopEntryExec(const std::string& program, const std::vector<std::string>& args);

// A string value as the file format writes it (backslash, line break, tab and carriage
// return escaped), e.g. a path for TryExec.
std::string desktopEntryString(const std::string& value);

}  // namespace pomi::platform::xdg
