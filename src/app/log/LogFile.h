#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/log/Level.h"
#include "result/Result.h"

namespace pomi::log {

// The log file sink: appends one line per record. A file larger than `sizeLimit` bytes
// at opening is deleted first, so the log never grows without bound across runs. Opening
// never blocks: anything but a regular file (a FIFO, a device, a folder) is refused.
class LogFile {
public:
    static constexpr std::uintmax_t kSizeLimit = 40000;

    static Result<std::shared_ptr<LogFile>> open(const std::filesystem::path& path,
                                                 std::uintmax_t sizeLimit = kSizeLimit);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    void write(Level level, const std::string& line);

private:
    explicit LogFile(std::FILE* file) : m_file(file) {}
    std::FILE* m_file;
};

// Standard output sink.
void writeToStandardOutput(Level level, const std::string& line);
// Standard error sink: stands in for the file when the log file cannot be opened.
void writeToStandardError(Level level, const std::string& line);

}  // namespace pomi::log
