#include "platform/xdg/XdgOpen.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>

extern char** environ;

namespace pomi::platform::xdg {

namespace {

// How long xdg-open is given to say that it could not open the path. Most desktops' openers
// hand the path on and end at once; one that stays longer is taken to have opened it.
constexpr auto kAnswerWait = std::chrono::milliseconds(1500);
constexpr auto kAnswerPoll = std::chrono::milliseconds(10);

// xdg-open's own exit statuses, in words.
std::string exitReason(int status) {
    switch (status) {
        case 2:
            return "xdg-open found no such file or folder";
        case 3:
            return "xdg-open found no program to open it with";
        case 4:
            return "the program xdg-open chose could not open it";
        default:
            return "xdg-open ended with status " + std::to_string(status);
    }
}

Status startXdgOpen(const std::string& target) {
    std::string program = "xdg-open";
    std::string argument = target;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int error = ::posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        return Status::failure("Cannot start xdg-open: " + std::string(std::strerror(error)));
    }

    const auto deadline = std::chrono::steady_clock::now() + kAnswerWait;
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        const pid_t ended = ::waitpid(child, &status, WNOHANG);
        if (ended == child) {
            if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
                return Status::success();
            if (WIFEXITED(status))
                return Status::failure(exitReason(WEXITSTATUS(status)));
            return Status::failure("xdg-open was ended by signal " +
                                   std::to_string(WTERMSIG(status)));
        }
        if (ended < 0 && errno != EINTR)
            return Status::success();  // not ours to wait for any more; it was started
        std::this_thread::sleep_for(kAnswerPoll);
    }

    // xdg-open may stay until the opened application ends; wait for it off the caller's thread.
    std::thread([child] {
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
