#include "app/conf/TextFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "app/conf/PathText.h"

namespace pomi::app::conf {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

Result<std::string> readFailure(const std::filesystem::path& path, int error) {
    return Result<std::string>::failure("cannot read " + pathForMessage(path) + ": " +
                                        std::strerror(error));
}

}  // namespace

Result<std::string> readTextFile(const std::filesystem::path& path) {
    errno = 0;
#ifdef _WIN32
    std::unique_ptr<std::FILE, FileCloser> file(_wfopen(path.c_str(), L"rb"));
#else
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
#endif
    if (!file) {
        return readFailure(path, errno);
    }
    std::string text;
    char buffer[8192];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        text.append(buffer, count);
    }
    // A folder opens on Linux and fails on the first read (EISDIR).
    if (std::ferror(file.get())) {
        return readFailure(path, errno);
    }
    return text;
}

}  // namespace pomi::app::conf
