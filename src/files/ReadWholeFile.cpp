/*
 * Reads a file into one string through RegularFile, which refuses anything but a regular file
 * before a byte is read. The limit is tested twice: against the size at opening, then against the
 * bytes that really arrive.
 */
#include "files/ReadWholeFile.h"

#include <new>

#include "files/PathText.h"
#include "files/RegularFile.h"

namespace pomi::files {

namespace {

Result<std::string> tooLarge(const std::filesystem::path& path, std::uintmax_t limit) {
    return Result<std::string>::failure("cannot read " + pathForMessage(path) + ": larger than " +
                                        std::to_string(limit) + " bytes");
}

}  // namespace

Result<std::string> readWholeFile(const std::filesystem::path& path, std::uintmax_t limit) {
    Result<RegularFile> opened = RegularFile::open(path);
    if (!opened) {
        return Result<std::string>::failure(opened.error());
    }
    RegularFile file = std::move(opened).value();
    if (file.size() > limit) {
        return tooLarge(path, limit);
    }
    std::string bytes;
    try {
        // Reserving can throw bad_alloc just as append can, so it sits inside the try; the size is
        // already known to be within the limit.
        bytes.reserve(static_cast<std::size_t>(file.size()));
        char buffer[8192];
        for (;;) {
            const Result<std::size_t> count = file.read(buffer, sizeof buffer);
            if (!count) {
                return Result<std::string>::failure(count.error());
            }
            if (count.value() == 0) {
                return bytes;
            }
            // With a limit of 10000, a first block of 8192 passes; 1808 more bytes make exactly
            // 10000 and pass, 1809 fail.
            if (bytes.size() + count.value() > limit) {
                return tooLarge(path, limit);
            }
            bytes.append(buffer, count.value());
        }
    } catch (const std::bad_alloc&) {
        return Result<std::string>::failure("cannot read " + pathForMessage(path) +
                                            ": out of memory");
    }
}

}  // namespace pomi::files
