#include "app/log/LogFile.h"

#include <system_error>

namespace pomi::log {

Result<std::shared_ptr<LogFile>> LogFile::open(const std::filesystem::path& path,
                                               std::uintmax_t sizeLimit) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (!error && size > sizeLimit) {
        std::filesystem::remove(path, error);
    }
    std::filesystem::create_directories(path.parent_path(), error);
#ifdef _WIN32
    std::FILE* file = _wfopen(path.c_str(), L"ab");
#else
    std::FILE* file = std::fopen(path.c_str(), "ab");
#endif
    if (file == nullptr) {
        return Result<std::shared_ptr<LogFile>>::failure("cannot open log file " + path.string());
    }
    return std::shared_ptr<LogFile>(new LogFile(file));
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

}  // namespace pomi::log
