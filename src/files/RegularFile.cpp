/*
 * Opens a path for reading, makes sure it is a regular file, and hands out its bytes through one
 * interface over two systems: a C stream on Windows, a file descriptor elsewhere. The open handle
 * has one owner at a time: moving passes it on and leaves kNoHandle behind, and close() does
 * nothing on kNoHandle. Failures leave as results whose message names the path.
 */
#include "files/RegularFile.h"

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include "files/PathText.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace pomi::files {

namespace {

Result<RegularFile> failure(const std::filesystem::path& path, const std::string& reason) {
    return Result<RegularFile>::failure("cannot read " + pathForMessage(path) + ": " + reason);
}

#ifndef _WIN32
std::string kindOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "a folder";
    }
    if (S_ISFIFO(mode)) {
        return "a FIFO";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    return "something else";
}
#endif

}  // namespace

RegularFile::RegularFile(Handle handle, std::uintmax_t size, std::filesystem::path path)
    : m_handle(handle), m_size(size), m_path(std::move(path)) {}

// The source gives up its handle, so its destructor closes nothing and the file stays open for the
// new owner.
RegularFile::RegularFile(RegularFile&& other) noexcept
    : m_handle(std::exchange(other.m_handle, kNoHandle)),
      m_size(other.m_size),
      m_path(std::move(other.m_path)) {}

RegularFile& RegularFile::operator=(RegularFile&& other) noexcept {
    // Without this test, assigning an object to itself would close the very handle it should keep.
    if (this != &other) {
        close();
        m_handle = std::exchange(other.m_handle, kNoHandle);
        m_size = other.m_size;
        m_path = std::move(other.m_path);
    }
    return *this;
}

RegularFile::~RegularFile() {
    close();
}

#ifdef _WIN32

// Windows has no FIFOs in the file system and opening a folder fails, so a check of the
// kind before opening is enough there.
Result<RegularFile> RegularFile::open(const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (error) {
        return failure(path, error.message());
    }
    if (!std::filesystem::is_regular_file(status)) {
        return failure(path, "not a regular file");
    }
    errno = 0;
    std::FILE* file = _wfopen(path.c_str(), L"rb");
    if (file == nullptr) {
        return failure(path, std::strerror(errno));
    }
    // A size that cannot be read counts as 0 and the open still succeeds, so size() is only a hint
    // here and the end of the file must be found by reading.
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    return RegularFile(file, error ? 0 : size, path);
}

Result<std::size_t> RegularFile::read(char* buffer, std::size_t capacity) {
    const std::size_t count = std::fread(buffer, 1, capacity, m_handle);
    // A count of 0 means either the end or an error, and only ferror tells them apart. Bytes that
    // arrive before an error are still returned; the stream's error mark stays set for the next
    // call.
    if (count == 0 && std::ferror(m_handle)) {
        return Result<std::size_t>::failure("cannot read " + pathForMessage(m_path) + ": " +
                                            std::strerror(errno));
    }
    return count;
}

void RegularFile::close() {
    if (m_handle != kNoHandle) {
        std::fclose(m_handle);
        m_handle = kNoHandle;
    }
}

#else

Result<RegularFile> RegularFile::open(const std::filesystem::path& path) {
    // O_NONBLOCK: opening a FIFO without a writer returns at once instead of waiting.
    const int handle = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (handle < 0) {
        return failure(path, std::strerror(errno));
    }
    struct stat status {};
    // Asks about the open descriptor, not the path, so the file that is checked is the one that
    // will be read even if the path is replaced meanwhile.
    if (::fstat(handle, &status) != 0) {
        // Kept before closing, since close may overwrite errno.
        const int error = errno;
        ::close(handle);
        return failure(path, std::strerror(error));
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(handle);
        return failure(path, kindOf(status.st_mode) + ", not a regular file");
    }
    return RegularFile(handle, static_cast<std::uintmax_t>(status.st_size), path);
}

Result<std::size_t> RegularFile::read(char* buffer, std::size_t capacity) {
    for (;;) {
        const ssize_t count = ::read(m_handle, buffer, capacity);
        if (count >= 0) {
            return static_cast<std::size_t>(count);
        }
        // A signal that interrupts the read before any byte arrives is no failure, so the read is
        // tried again.
        if (errno != EINTR) {
            return Result<std::size_t>::failure("cannot read " + pathForMessage(m_path) + ": " +
                                                std::strerror(errno));
        }
    }
}

void RegularFile::close() {
    if (m_handle != kNoHandle) {
        ::close(m_handle);
        m_handle = kNoHandle;
    }
}

#endif

}  // namespace pomi::files
