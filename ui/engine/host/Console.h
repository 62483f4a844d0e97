#pragma once

#include <string_view>

namespace pomi::engine {

// A page's console: developer messages of one window, kept apart from the host's log.
class Console {
public:
    virtual ~Console() = default;
    virtual void log(std::string_view message) = 0;
    virtual void warn(std::string_view message) = 0;
    virtual void error(std::string_view message) = 0;
};

}  // namespace pomi::engine
