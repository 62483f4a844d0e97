#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "result/Result.h"

namespace pomi::platform::xdg {

// Start at log-in through an XDG autostart entry: <config home>/autostart/<appName>.desktop.
class XdgAutostart {
public:
    explicit XdgAutostart(std::filesystem::path configHome);

    std::filesystem::path entryPath(const std::string& appName) const;

    // The icon the package installs into the desktop's icon theme.
    static constexpr const char* kIconName = "pomi";

    Result<bool> isEnabled(const std::string& appName) const;
    // Writes the entry atomically (temporary file, then rename), naming the executable
    // with its links resolved; a path that cannot be resolved is written as it is.
    Status enable(const std::string& appName, const std::filesystem::path& executable,
                  const std::vector<std::string>& args) const;
    // Removes the entry; an entry that is already absent is fine.
    Status disable(const std::string& appName) const;

    // The text of the entry file.
    static std::string entryText(const std::string& appName,
                                 const std::filesystem::path& executable,
                                 const std::vector<std::string>& args);

private:
    std::filesystem::path m_configHome;
};

}  // namespace pomi::platform::xdg
