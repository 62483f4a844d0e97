#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "result/Result.h"

namespace pomi::files {

// A file opened for reading that is known to be a regular file. Opening never blocks: a
// FIFO, a device, a socket or a folder is refused with an error that says what it is, and
// a link loop or a dangling link fails like a missing file.
class RegularFile {
public:
    static Result<RegularFile> open(const std::filesystem::path& path);

    RegularFile(RegularFile&& other) noexcept;
    RegularFile& operator=(RegularFile&& other) noexcept;
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;
    ~RegularFile();

    // The size when it was opened, in bytes.
    std::uintmax_t size() const { return m_size; }
    // Up to `capacity` bytes into `buffer`; 0 at the end of the file.
    Result<std::size_t> read(char* buffer, std::size_t capacity);

    const std::filesystem::path& path() const { return m_path; }

private:
#ifdef _WIN32
    using Handle = std::FILE*;
    static constexpr Handle kNoHandle = nullptr;
#else
    using Handle = int;
    static constexpr Handle kNoHandle = -1;
#endif
    RegularFile(Handle handle, std::uintmax_t size, std::filesystem::path path);
    void close();

    Handle m_handle;
    std::uintmax_t m_size;
    std::filesystem::path m_path;
};

}  // namespace pomi::files
