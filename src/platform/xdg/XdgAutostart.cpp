/*
 * Keeps one autostart entry file per application name, and the presence of that file is the whole
 * state. Enabling, disabling and checking all find it through entryPath, so they agree only when
 * given the same name. Enabling builds the text with entryText and hands it to writeAtomically,
 * which replaces an entry that is already there. Filesystem calls report through error codes,
 * which become failures with the path in the message, except that an unresolvable executable path
 * is used as given.
 */
#include "platform/xdg/XdgAutostart.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <utility>

#include "platform/xdg/DesktopEntryExec.h"

namespace pomi::platform::xdg {

namespace {

std::string systemError(int error) {
    return std::strerror(error);
}

// Writes all of `text` to a new file beside `target` and renames it over `target`, so a
// reader sees the old entry or the new one, never half of it.
Status writeAtomically(const std::filesystem::path& target, const std::string& text) {
    // mkstemp needs the six X's at the end and overwrites them in place, so this string then holds
    // the real file name. Staying in the target's folder matters because rename cannot move a file
    // to another filesystem.
    std::string temporary = target.string() + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        return Status::failure("Cannot create a temporary file beside '" + target.string() +
                               "': " + systemError(errno));
    }
    std::size_t written = 0;
    // write may take fewer bytes than it was offered, so the loop goes on from where it stopped:
    // if 100 of 300 bytes are taken, the next call offers the 200 from offset 100. An interrupted
    // call wrote nothing and is simply repeated.
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            // errno is saved first because close and unlink may change it. The unlink keeps a
            // half-written temporary file from staying in the autostart folder.
            const int error = errno;
            ::close(fd);
            ::unlink(temporary.c_str());
            return Status::failure("Cannot write '" + temporary + "': " + systemError(error));
        }
        written += static_cast<std::size_t>(n);
    }
    // mkstemp makes the file private; an autostart entry is an ordinary user file.
    ::fchmod(fd, 0644);
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return Status::failure("Cannot write '" + temporary + "': " + systemError(error));
    }
    // The rename comes only after fsync and close have succeeded. Renaming earlier could let a
    // crash leave the entry's name on a file whose contents never reached the disk.
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return Status::failure("Cannot replace '" + target.string() + "': " + systemError(error));
    }
    return Status::success();
}

}  // namespace

XdgAutostart::XdgAutostart(std::filesystem::path configHome)
    : m_configHome(std::move(configHome)) {}

std::filesystem::path XdgAutostart::entryPath(const std::string& appName) const {
    return m_configHome / "autostart" / (appName + ".desktop");
}

Result<bool> XdgAutostart::isEnabled(const std::string& appName) const {
    const std::filesystem::path path = entryPath(appName);
    std::error_code error;
    // A missing file, or a missing autostart folder, gives false without an error. The error is
    // for cases where the answer is unknown, such as a folder that may not be searched.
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
    // Folders that already exist are no error here. The autostart folder must be there before
    // writeAtomically creates its temporary file in it.
    std::filesystem::create_directories(path.parent_path(), error);
    if (error) {
        return Status::failure("Cannot create '" + path.parent_path().string() +
                               "': " + error.message());
    }
    // The real file, not a link to it: the link may go while the program stays.
    std::filesystem::path resolved = std::filesystem::canonical(executable, error);
    if (error) {
        resolved = executable;
    }
    return writeAtomically(path, entryText(appName, resolved, args));
}

Status XdgAutostart::disable(const std::string& appName) const {
    const std::filesystem::path path = entryPath(appName);
    std::error_code error;
    // For an absent file, remove returns false and leaves the error clear, so disabling twice
    // succeeds.
    std::filesystem::remove(path, error);
    if (error) {
        return Status::failure("Cannot remove '" + path.string() + "': " + error.message());
    }
    return Status::success();
}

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
           "Icon=" +
           kIconName +
           "\n"
           "X-GNOME-Autostart-enabled=true\n";
}

}  // namespace pomi::platform::xdg
