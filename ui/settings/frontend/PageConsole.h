#pragma once

#include <ostream>
#include <string>

#include "engine/host/Console.h"

namespace pomi::settings {

// A window's console: one line per message, prefixed with the window's label, for example
// `[main] FSM: unknown state "x", falling back to "stand"`. Line breaks inside a message
// become spaces, so a message is always one line.
class PageConsole final : public engine::Console {
public:
    PageConsole(std::string windowLabel, std::ostream& out);

    void log(std::string_view message) override;
    void warn(std::string_view message) override;
    void error(std::string_view message) override;

private:
    void write(std::string_view message);

    std::string m_prefix;
    std::ostream& m_out;
};

}  // namespace pomi::settings
