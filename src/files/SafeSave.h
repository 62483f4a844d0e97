#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "result/Result.h"

namespace pomi::files {

// The steps of one safe save, done by the operating system. Each step says whether it
// worked; tests put a step in that fails.
class SaveSteps {
public:
    virtual ~SaveSteps() = default;
    // Makes a new, empty file beside `target` and opens it; returns its path.
    virtual Result<std::filesystem::path> createBeside(const std::filesystem::path& target) = 0;
    virtual Status write(std::string_view bytes) = 0;
    // Everything written reaches the disk.
    virtual Status flush() = 0;
    virtual Status close() = 0;
    // Puts the closed file in place of `target` in one step.
    virtual Status replace(const std::filesystem::path& written,
                           const std::filesystem::path& target) = 0;
    // Removes a file that will not be used, closing it first when it is still open.
    virtual void discard(const std::filesystem::path& written) = 0;
};

std::unique_ptr<SaveSteps> systemSaveSteps();

// Replaces the file at `path` with `bytes`: a new file is written beside it, flushed to
// the disk and renamed over it, so a reader sees the old or the new content, never a part.
// When any step fails (a full disk, a read-only folder) the old file stays byte for byte
// and the error names the path and the reason. Missing folders are created first.
Status saveFileSafely(const std::filesystem::path& path, std::string_view bytes);
Status saveFileSafely(const std::filesystem::path& path, std::string_view bytes, SaveSteps& steps);

}  // namespace pomi::files
