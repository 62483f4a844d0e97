#pragma once

#include <string_view>

namespace pomi::engine {

// The host's log as the pet engine reaches it.
class HostLog {
public:
    virtual ~HostLog() = default;
    virtual void error(std::string_view message) = 0;
    virtual void info(std::string_view message) = 0;
    // Lines about the user's files: written once per start, whichever window or load
    // meets the fault first.
    virtual void errorOnce(std::string_view message) = 0;
    virtual void infoOnce(std::string_view message) = 0;
};

}  // namespace pomi::engine
