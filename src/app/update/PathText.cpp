/*
 * Converts a path to UTF-8, copying its char8_t units into a std::string.
 */
#include "app/update/PathText.h"

namespace pomi::update {

std::string utf8Text(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

}  // namespace pomi::update
