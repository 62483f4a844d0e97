/*
 * Reads a JSON file whole by passing its path and the JSON size limit to files::readWholeFile.
 */
#include "app/conf/TextFile.h"

#include "files/ReadWholeFile.h"
#include "files/SizeLimits.h"

namespace pomi::app::conf {

Result<std::string> readTextFile(const std::filesystem::path& path) {
    return files::readWholeFile(path, files::kJsonFileLimit);
}

}  // namespace pomi::app::conf
