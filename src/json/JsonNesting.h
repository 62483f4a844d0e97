#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace pomi::json {

// Arrays and objects inside each other. Far more than any file of ours needs, and far
// less than what copying, comparing or writing a value (all recursive) can take on a
// thread's stack.
inline constexpr std::size_t kMaxNesting = 256;

inline std::string nestingError(std::size_t limit = kMaxNesting) {
    return "JSON nested deeper than " + std::to_string(limit) + " levels";
}

// True when a JSON text opens more than `limit` arrays or objects inside each other.
// Counts brackets outside strings in one pass, without recursion, so a text much too deep
// to handle is measured safely before it is parsed. Exact for valid JSON; invalid text is
// the parser's to reject.
inline bool textNestedTooDeep(std::string_view text, std::size_t limit = kMaxNesting) {
    std::size_t depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit)
                return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return false;
}

// The same for a value already in memory (nlohmann::json or ordered_json), walked with a
// stack of its own.
template <class Json>
bool valueNestedTooDeep(const Json& value, std::size_t limit = kMaxNesting) {
    struct Level {
        const Json* value;
        std::size_t depth;
    };
    std::vector<Level> pending{{&value, 0}};
    while (!pending.empty()) {
        const Level level = pending.back();
        pending.pop_back();
        if (!level.value->is_structured())
            continue;
        if (level.depth + 1 > limit)
            return true;
        for (const Json& child : *level.value)
            pending.push_back({&child, level.depth + 1});
    }
    return false;
}

}  // namespace pomi::json
