/*
 * Hands a path or an address to xdg-open and returns once that program has been started. Success
 * therefore means only that the process was spawned, since its exit status is dropped.
 */
#include "platform/xdg/XdgOpen.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

extern char** environ;

namespace pomi::platform::xdg {

namespace {

Status startXdgOpen(const std::string& target) {
    std::string program = "xdg-open";
    std::string argument = target;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // No shell is involved, so the target arrives as one argument, spaces included. posix_spawnp
    // returns the error number instead of setting errno.
    const int error = ::posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        return Status::failure("Cannot start xdg-open: " + std::string(std::strerror(error)));
    }

    // xdg-open may stay until the opened application ends; wait for it off the caller's thread.
    std::thread([child] {
        // Waiting reaps the child, which would otherwise remain a zombie.
        while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return Status::success();
}

}  // namespace

Status openWithXdgOpen(const std::string& path) {
    struct stat info {};
    // A missing path is reported here because a later failure inside xdg-open would go unseen.
    if (::stat(path.c_str(), &info) != 0) {
        return Status::failure(std::strerror(errno));
    }
    return startXdgOpen(path);
}

Status openAddressWithXdgOpen(const std::string& address) {
    return startXdgOpen(address);
}

}  // namespace pomi::platform::xdg
