#pragma once

#include <string>
#include <string_view>

namespace pomi::app::conf {

// How a file name is appended to a folder path.
enum class PathStyle {
    Posix,    // one '/', nothing else changes
    Windows,  // one '\', then every '/' of the result becomes '\'
};

#ifdef _WIN32
inline constexpr PathStyle kNativePathStyle = PathStyle::Windows;
#else
inline constexpr PathStyle kNativePathStyle = PathStyle::Posix;
#endif

// The folder, one separator, then the name taken as a relative path.
std::string joinPath(std::string_view folder, std::string_view name,
                     PathStyle style = kNativePathStyle);

}  // namespace pomi::app::conf
