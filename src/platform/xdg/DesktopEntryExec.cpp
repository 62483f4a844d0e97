/*
 * Turns a program and its arguments into desktop entry text through nested layers of escaping.
 * Each word is first quoted where needed, then has its percent signs doubled, and the joined
 * command gets the file format's string escapes once at the end. A reader of the entry undoes
 * these layers in reverse, so their order must stay as it is.
 */
#include "platform/xdg/DesktopEntryExec.h"

#include <string_view>

namespace pomi::platform::xdg {

namespace {

// Characters that force an argument into double quotes.
constexpr std::string_view reservedCharacters = " \t\n\"'\\><~|&;$*?#()`";
// Characters that need a backslash inside double quotes.
constexpr std::string_view quotedEscapes = "\"`$\\";

// An empty argument becomes a bare pair of quotes; without them it would vanish between two spaces
// and the arguments after it would move up one place.
std::string quotedIfNeeded(const std::string& argument) {
    if (!argument.empty() && argument.find_first_of(reservedCharacters) == std::string::npos) {
        return argument;
    }
    std::string quoted = "\"";
    for (const char c : argument) {
        if (quotedEscapes.find(c) != std::string_view::npos) {
            quoted += '\\';
        }
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

std::string withFieldCodesEscaped(const std::string& argument) {
    std::string escaped;
    for (const char c : argument) {
        escaped += c;
        if (c == '%') {
            escaped += '%';
        }
    }
    return escaped;
}

}  // namespace

std::string desktopEntryString(const std::string& value) {
    std::string escaped;
    for (const char c : value) {
        switch (c) {
            case '\\':
                escaped += "\\\\";
                break;
            case '\n':
                escaped += "\\n";
                break;
            case '\t':
                escaped += "\\t";
                break;
            case '\r':
                escaped += "\\r";
                break;
            default:
                escaped += c;
                break;
        }
    }
    return escaped;
}

std::string desktopEntryExec(const std::string& program, const std::vector<std::string>& args) {
    std::string command = withFieldCodesEscaped(quotedIfNeeded(program));
    for (const std::string& argument : args) {
        command += ' ';
        command += withFieldCodesEscaped(quotedIfNeeded(argument));
    }
    // A line break in an argument is quoted but still raw at this point. Here it becomes a
    // backslash and an n, which keeps the whole command on one line of the file.
    return desktopEntryString(command);
}

}  // namespace pomi::platform::xdg
