#pragma once

#include <string>
#include <string_view>

namespace pomi::json {

// "is not valid JSON ..." for a person who edits the file, from the text of the exception
// the parser threw: without the library's tag, and a syntax error says where it is,
// "is not valid JSON at line 3, column 6: unexpected number literal; expected ':'".
inline std::string notValidJson(std::string_view what) {
    if (what.starts_with("[json.exception.")) {
        const std::size_t tagEnd = what.find("] ");
        if (tagEnd != std::string_view::npos) {
            what.remove_prefix(tagEnd + 2);
        }
    }
    constexpr std::string_view kParseErrorAt = "parse error at ";
    if (!what.starts_with(kParseErrorAt)) {
        return "is not valid JSON: " + std::string(what);
    }
    what.remove_prefix(kParseErrorAt.size());
    const std::size_t placeEnd = what.find(": ");
    std::string place(what.substr(0, placeEnd));
    std::string_view reason =
        placeEnd == std::string_view::npos ? std::string_view() : what.substr(placeEnd + 2);
    // "syntax error while parsing object separator - " says nothing the rest does not.
    if (reason.starts_with("syntax error while parsing ")) {
        const std::size_t dash = reason.find(" - ");
        if (dash != std::string_view::npos) {
            reason.remove_prefix(dash + 3);
        }
    }
    return "is not valid JSON at " + place + (reason.empty() ? "" : ": " + std::string(reason));
}

}  // namespace pomi::json
