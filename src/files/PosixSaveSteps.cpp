#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "files/SafeSave.h"

namespace pomi::files {

namespace {

Status systemFailure(int error) {
    return Status::failure(std::strerror(error));
}

class PosixSaveSteps final : public SaveSteps {
public:
    ~PosixSaveSteps() override { closeQuietly(); }

    Result<std::filesystem::path> createBeside(const std::filesystem::path& target) override {
        std::string name = target.string() + ".XXXXXX";
        m_fd = ::mkstemp(name.data());
        if (m_fd < 0) {
            return Result<std::filesystem::path>::failure(std::strerror(errno));
        }
        // mkstemp makes the file private; the new file keeps the old one's rights, or
        // those of an ordinary user file.
        struct stat old {};
        const mode_t mode = ::stat(target.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
        ::fchmod(m_fd, mode);
        return std::filesystem::path(name);
    }

    Status write(std::string_view bytes) override {
        std::size_t written = 0;
        while (written < bytes.size()) {
            const ssize_t n = ::write(m_fd, bytes.data() + written, bytes.size() - written);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n < 0) {
                return systemFailure(errno);
            }
            written += static_cast<std::size_t>(n);
        }
        return Status::success();
    }

    Status flush() override {
        return ::fsync(m_fd) == 0 ? Status::success() : systemFailure(errno);
    }

    Status close() override {
        const int fd = m_fd;
        m_fd = -1;
        // A close that fails may still have lost data (NFS reports a full disk here).
        return ::close(fd) == 0 ? Status::success() : systemFailure(errno);
    }

    Status replace(const std::filesystem::path& written,
                   const std::filesystem::path& target) override {
        if (::rename(written.c_str(), target.c_str()) != 0) {
            return systemFailure(errno);
        }
        syncFolderOf(target);
        return Status::success();
    }

    void discard(const std::filesystem::path& written) override {
        closeQuietly();
        ::unlink(written.c_str());
    }

private:
    void closeQuietly() {
        if (m_fd >= 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }

    // So the rename itself survives a power cut; a folder that cannot be synced is no error.
    static void syncFolderOf(const std::filesystem::path& target) {
        const std::filesystem::path folder =
            target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
    }

    int m_fd = -1;
};

}  // namespace

std::unique_ptr<SaveSteps> systemSaveSteps() {
    return std::make_unique<PosixSaveSteps>();
}

}  // namespace pomi::files
