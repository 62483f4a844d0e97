/*
 * Turns each message into one prefixed line and flushes it at once. All three levels share
 * write(), so the level does not show in the output.
 */
#include "settings/frontend/PageConsole.h"

namespace pomi::settings {

PageConsole::PageConsole(std::string windowLabel, std::ostream& out)
    : m_prefix("[" + std::move(windowLabel) + "] "), m_out(out) {}

void PageConsole::log(std::string_view message) {
    write(message);
}
void PageConsole::warn(std::string_view message) {
    write(message);
}
void PageConsole::error(std::string_view message) {
    write(message);
}

void PageConsole::write(std::string_view message) {
    std::string line = m_prefix;
    line.reserve(m_prefix.size() + message.size() + 1);
    for (const char c : message) {
        // Replaced one for one: "\r\n" becomes two spaces, and the length reserved above stays
        // exact.
        line += (c == '\n' || c == '\r') ? ' ' : c;
    }
    line += '\n';
    // One write per line, so lines of different windows never interleave.
    m_out.write(line.data(), static_cast<std::streamsize>(line.size()));
    m_out.flush();
}

}  // namespace pomi::settings
