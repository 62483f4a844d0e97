#include "files/SafeSave.h"

#include <exception>
#include <string>
#include <system_error>

namespace pomi::files {

namespace {

std::string shown(const std::filesystem::path& path) {
    try {
        const std::u8string text = path.u8string();
        return std::string(text.begin(), text.end());
    } catch (const std::exception&) {
        // A Windows path with an unpaired surrogate has no UTF-8 form.
        return "(path not valid text)";
    }
}

}  // namespace

Status saveFileSafely(const std::filesystem::path& path, std::string_view bytes) {
    const std::unique_ptr<SaveSteps> steps = systemSaveSteps();
    return saveFileSafely(path, bytes, *steps);
}

Status saveFileSafely(const std::filesystem::path& path, std::string_view bytes, SaveSteps& steps) {
    const std::string cannot = "cannot write " + shown(path) + ": ";
    if (path.has_parent_path()) {
        std::error_code error;
        std::filesystem::create_directories(path.parent_path(), error);
        if (error) {
            return Status::failure("cannot create the folder of " + shown(path) + ": " +
                                   error.message());
        }
    }
    const Result<std::filesystem::path> written = steps.createBeside(path);
    if (!written) {
        return Status::failure(cannot + written.error());
    }
    // Each step must work before the next: a buffered write that never reached the disk
    // must not be renamed over the good file.
    Status done = steps.write(bytes);
    if (done) {
        done = steps.flush();
    }
    if (done) {
        done = steps.close();
    }
    if (done) {
        done = steps.replace(written.value(), path);
    }
    if (!done) {
        steps.discard(written.value());
        return Status::failure(cannot + done.error());
    }
    return Status::success();
}

}  // namespace pomi::files
