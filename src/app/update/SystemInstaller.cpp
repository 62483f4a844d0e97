/*
 * Hands a package to the system in one of two ways, chosen by whether an AppImage path was given
 * at construction. With a path, the package takes the place of that file, which is then started
 * without arguments; with an empty path, installCommandFor supplies the program and arguments for
 * the platform this was compiled for. Both ways end in a detached process, so success means that a
 * process was started, not that an installation has finished.
 */
#include "app/update/SystemInstaller.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <string>
#include <system_error>
#include <utility>

#include "app/update/InstallCommand.h"
#include "files/PathText.h"

namespace pomi::update {

namespace {

namespace fs = std::filesystem;

#if defined(Q_OS_WIN)
constexpr HostSystem kThisSystem = HostSystem::Windows;
#else
constexpr HostSystem kThisSystem = HostSystem::Linux;
#endif

Status startDetached(const InstallCommand& command) {
    QStringList arguments;
    for (const std::string& argument : command.arguments) {
        arguments.append(QString::fromStdString(argument));
    }
    if (!QProcess::startDetached(QString::fromStdString(command.program), arguments)) {
        return Status::failure("Could not start " + command.program);
    }
    return Status::success();
}

}  // namespace

// An empty result, on Windows or when the variable is unset, makes install() take the command
// route.
fs::path runningAppImage() {
#if defined(Q_OS_WIN)
    return {};
#else
    return qEnvironmentVariable("APPIMAGE").toStdString();
#endif
}

SystemInstaller::SystemInstaller(fs::path appImage) : m_appImage(std::move(appImage)) {}

Status SystemInstaller::install(const fs::path& package) {
    if (!m_appImage.empty()) {
        if (Status replaced = replaceAppImage(package); !replaced) {
            return replaced;
        }
        // The command holds its program as text, so the path must convert. This runs after the
        // replacement: a failure here leaves the new file in place, just not started.
        const Result<std::string> appImageText = files::pathToText(m_appImage);
        if (!appImageText) {
            return Status::failure("Cannot start " + files::pathForMessage(m_appImage) + ": " +
                                   appImageText.error());
        }
        return startDetached({appImageText.value(), {}});
    }
    const auto command = installCommandFor(kThisSystem, package);
    if (!command) {
        return Status::failure(command.error());
    }
    return startDetached(command.value());
}

// The new file is staged beside the old one, so the final rename stays on one file system
// and swaps the whole file at once; the running process keeps the old one open.
Status SystemInstaller::replaceAppImage(const fs::path& package) const {
    // For /opt/Pomi.AppImage this is /opt/.Pomi.AppImage.update. A file of that name left by an
    // earlier attempt is overwritten by the copy.
    const fs::path staged =
        m_appImage.parent_path() / ("." + m_appImage.filename().string() + ".update");
    std::error_code error;
    fs::copy_file(package, staged, fs::copy_options::overwrite_existing, error);
    if (error) {
        return Status::failure("Could not copy the update to " + files::pathForMessage(staged) +
                               ": " + error.message());
    }
    // Mode 0755: the copy takes over the package's own permissions, and a downloaded file normally
    // has no execute bit, without which the new AppImage could not be started.
    const fs::perms executable = fs::perms::owner_all | fs::perms::group_read |
                                 fs::perms::group_exec | fs::perms::others_read |
                                 fs::perms::others_exec;
    fs::permissions(staged, executable, error);
    // `error` is clear here only if the permissions were set, so the rename never puts a
    // non-executable file in place, and the one test below covers both steps.
    if (!error) {
        fs::rename(staged, m_appImage, error);
    }
    if (error) {
        // A separate code keeps the cleanup from overwriting the error that the message reports.
        std::error_code ignored;
        fs::remove(staged, ignored);
        return Status::failure("Could not replace " + files::pathForMessage(m_appImage) + ": " +
                               error.message());
    }
    return Status::success();
}

}  // namespace pomi::update
