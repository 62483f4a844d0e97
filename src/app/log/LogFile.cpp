/*
 * Opens the log file for appending, writes lines to it, and offers the same line output on the
 * standard streams. LogFile::open deletes an oversized file, creates the folder and then lets
 * openForAppending produce a stream on a regular file. The LogFile owns that stream until its
 * destructor closes it. The three writers flush after every line, so that a line does not wait in
 * the stdio buffer.
 */
#include "app/log/LogFile.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace pomi::log {

namespace {

Result<std::shared_ptr<LogFile>> openFailure(const std::filesystem::path& path,
                                             const std::string& reason) {
    return Result<std::shared_ptr<LogFile>>::failure("cannot open log file " + path.string() +
                                                     ": " + reason);
}

#ifdef _WIN32
Result<std::FILE*> openForAppending(const std::filesystem::path& path) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    // A path that does not exist passes, because mode "ab" creates the file.
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        return Result<std::FILE*>::failure("not a regular file");
    }
    // Clearing errno first keeps a stale value out of the failure message.
    errno = 0;
    std::FILE* file = _wfopen(path.c_str(), L"ab");
    if (file == nullptr) {
        return Result<std::FILE*>::failure(std::strerror(errno));
    }
    return file;
}
#else
Result<std::FILE*> openForAppending(const std::filesystem::path& path) {
    // O_NONBLOCK: a FIFO without a reader fails at once (ENXIO) instead of waiting for one.
    const int handle = ::open(
        path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
    if (handle < 0) {
        return Result<std::FILE*>::failure(std::strerror(errno));
    }
    struct stat status {};
    // The test runs on the open handle, not on the path, so the file checked is the one that will
    // be written.
    if (::fstat(handle, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(handle);
        return Result<std::FILE*>::failure("not a regular file");
    }
    // Non-blocking mode was needed just for the open; the other status flags are kept.
    const int flags = ::fcntl(handle, F_GETFL);
    ::fcntl(handle, F_SETFL, flags & ~O_NONBLOCK);
    std::FILE* file = ::fdopen(handle, "ab");
    if (file == nullptr) {
        // close may overwrite errno, so the reason is saved first. A failed fdopen leaves the
        // handle with this function, which has to close it.
        const int error = errno;
        ::close(handle);
        return Result<std::FILE*>::failure(std::strerror(error));
    }
    return file;
}
#endif

}  // namespace

Result<std::shared_ptr<LogFile>> LogFile::open(const std::filesystem::path& path,
                                               std::uintmax_t sizeLimit) {
    std::error_code error;
    // With the default limit, 40000 bytes are kept and 40001 are deleted. A failed file_size
    // returns the largest possible number, which would pass as too large, hence the test of
    // `error` after it. If the removal fails, the old file is appended to.
    if (std::filesystem::is_regular_file(path, error) &&
        std::filesystem::file_size(path, error) > sizeLimit && !error) {
        std::filesystem::remove(path, error);
    }
    std::filesystem::create_directories(path.parent_path(), error);
    const Result<std::FILE*> file = openForAppending(path);
    if (!file) {
        return openFailure(path, file.error());
    }
    // The constructor is private, so std::make_shared could not call it.
    return std::shared_ptr<LogFile>(new LogFile(file.value()));
}

LogFile::~LogFile() {
    std::fclose(m_file);
}

void LogFile::write(Level, const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), m_file);
    std::fputc('\n', m_file);
    std::fflush(m_file);
}

void writeToStandardOutput(Level, const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void writeToStandardError(Level, const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

}  // namespace pomi::log
