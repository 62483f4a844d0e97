#pragma once

#include "platform/Desktop.h"

namespace pomi::platform::xdg {

// What every Linux desktop answers alike, whatever draws the screen: the config folder,
// start with the session (an autostart entry) and opening paths and addresses with
// xdg-open. The desktops of X11 and Wayland build on it.
class XdgDesktop : public Desktop {
public:
    Status openPath(const std::string& path) override;
    Status openAddress(const std::string& address) override;
    Result<std::filesystem::path> roamingAppDataFolder() override;
    Result<bool> isAutostartEnabled(const std::string& appName) override;
    Status enableAutostart(const std::string& appName, const std::filesystem::path& executable,
                           const std::vector<std::string>& args) override;
    Status disableAutostart(const std::string& appName) override;
};

}  // namespace pomi::platform::xdg
