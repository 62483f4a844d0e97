/*
 * Joins a folder and a name as plain text, without consulting the file system.
 */
#include "app/conf/PathJoin.h"

#include <algorithm>

namespace pomi::app::conf {

std::string joinPath(std::string_view folder, std::string_view name, PathStyle style) {
    std::string joined;
    joined.reserve(folder.size() + 1 + name.size());
    joined += folder;
    joined += style == PathStyle::Windows ? '\\' : '/';
    joined += name;
    // Windows: "C:/a" and "b/c" give "C:\a\b\c". A trailing separator is not merged: "a/" and "b"
    // give "a\\b".
    if (style == PathStyle::Windows) {
        std::replace(joined.begin(), joined.end(), '/', '\\');
    }
    return joined;
}

}  // namespace pomi::app::conf
