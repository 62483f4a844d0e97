/*
 * Switches start at log-in on and off by writing or deleting one file, whose presence is the whole
 * state. Nothing is cached: the path is built again on each call from the config folder and the
 * name, so enable, isEnabled and disable must be given the same appName to meet at the same file.
 * Errors from checking, creating the folder or removing come back as failures that name the path.
 */
#include "platform/xdg/XdgAutostart.h"

#include <system_error>
#include <utility>

#include "files/SafeSave.h"
#include "platform/xdg/DesktopEntryExec.h"

namespace pomi::platform::xdg {

XdgAutostart::XdgAutostart(std::filesystem::path configHome)
    : m_configHome(std::move(configHome)) {}

std::filesystem::path XdgAutostart::entryPath(const std::string& appName) const {
    return m_configHome / "autostart" / (appName + ".desktop");
}

Result<bool> XdgAutostart::isEnabled(const std::string& appName) const {
    const std::filesystem::path path = entryPath(appName);
    std::error_code error;
    // A missing file or autostart folder gives false without setting the error; the error is left
    // for cases such as a folder that may not be searched.
    const bool exists = std::filesystem::exists(path, error);
    if (error) {
        return Result<bool>::failure("Cannot check '" + path.string() + "': " + error.message());
    }
    return exists;
}

Status XdgAutostart::enable(const std::string& appName, const std::filesystem::path& executable,
                            const std::vector<std::string>& args) const {
    const std::filesystem::path path = entryPath(appName);
    std::error_code error;
    // The autostart folder may not exist yet; one that is already there is no error.
    std::filesystem::create_directories(path.parent_path(), error);
    if (error) {
        return Status::failure("Cannot create '" + path.parent_path().string() +
                               "': " + error.message());
    }
    // The real file, not a link to it: the link may go while the program stays.
    std::filesystem::path resolved = std::filesystem::canonical(executable, error);
    if (error) {
        // canonical returns an empty path when it fails, so the given path has to be put back.
        resolved = executable;
    }
    return files::saveFileSafely(path, entryText(appName, resolved, args));
}

Status XdgAutostart::disable(const std::string& appName) const {
    const std::filesystem::path path = entryPath(appName);
    std::error_code error;
    std::filesystem::remove(path, error);
    if (error) {
        return Status::failure("Cannot remove '" + path.string() + "': " + error.message());
    }
    return Status::success();
}

// The path is written twice under different rules: Exec is a command line, so the path is quoted
// and its percent signs doubled, while TryExec is a plain string with the string escapes alone.
// For /opt/my app/pomi that gives Exec="/opt/my app/pomi" but TryExec=/opt/my app/pomi.
std::string XdgAutostart::entryText(const std::string& appName,
                                    const std::filesystem::path& executable,
                                    const std::vector<std::string>& args) {
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=" +
           appName +
           "\n"
           "Exec=" +
           desktopEntryExec(executable.string(), args) +
           "\n"
           // Desktops skip the entry once the program is gone (uninstalled).
           "TryExec=" +
           desktopEntryString(executable.string()) +
           "\n"
           "Icon=" +
           kIconName +
           "\n"
           "X-GNOME-Autostart-enabled=true\n";
}

}  // namespace pomi::platform::xdg
