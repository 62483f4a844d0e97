/*
 * Forwards desktop requests to the XDG helpers and keeps no state of its own. The autostart
 * methods look up the config home on each call and build a short-lived XdgAutostart for it, so
 * nothing here can go stale. If no config home can be determined, they pass that error on before
 * any file is touched.
 */
#include "platform/xdg/XdgDesktop.h"

#include "platform/xdg/XdgAutostart.h"
#include "platform/xdg/XdgFolders.h"
#include "platform/xdg/XdgOpen.h"

namespace pomi::platform::xdg {

Status XdgDesktop::openPath(const std::string& path) {
    return openWithXdgOpen(path);
}

Status XdgDesktop::openAddress(const std::string& address) {
    return openAddressWithXdgOpen(address);
}

// The folder is only named here; it is neither created nor checked for existence.
Result<std::filesystem::path> XdgDesktop::roamingAppDataFolder() {
    return configHome();
}

Result<bool> XdgDesktop::isAutostartEnabled(const std::string& appName) {
    const auto home = configHome();
    if (!home) {
        return Result<bool>::failure(home.error());
    }
    return XdgAutostart(home.value()).isEnabled(appName);
}

Status XdgDesktop::enableAutostart(const std::string& appName,
                                   const std::filesystem::path& executable,
                                   const std::vector<std::string>& args) {
    const auto home = configHome();
    if (!home) {
        return Status::failure(home.error());
    }
    return XdgAutostart(home.value()).enable(appName, executable, args);
}

Status XdgDesktop::disableAutostart(const std::string& appName) {
    const auto home = configHome();
    if (!home) {
        return Status::failure(home.error());
    }
    return XdgAutostart(home.value()).disable(appName);
}

}  // namespace pomi::platform::xdg
