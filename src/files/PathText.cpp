/*
 * Converts paths to UTF-8 text and back, catching the conversion error so that it becomes a failed
 * result.
 */
#include "files/PathText.h"

#include <system_error>
#include <utility>

namespace pomi::files {

Result<std::string> pathToText(const std::filesystem::path& path) {
    try {
        const std::u8string text = path.u8string();
        return std::string(text.begin(), text.end());
    } catch (const std::system_error& error) {
        return Result<std::string>::failure("path is not valid text: " + std::string(error.what()));
    }
}

// Going through u8string makes the bytes count as UTF-8, not as the narrow code page on Windows.
std::filesystem::path pathFromText(std::string_view text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::string pathForMessage(const std::filesystem::path& path) {
    Result<std::string> text = pathToText(path);
    return text ? std::move(text).value() : std::string("(path not valid text)");
}

}  // namespace pomi::files
