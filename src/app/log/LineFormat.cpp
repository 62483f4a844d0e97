/*
 * Builds one log line from a time, a target, a level and a message, as [date][time][target][level]
 * message. Target and message go through `appendEscaped`, which copies printable ASCII and
 * well-formed UTF-8 and writes other bytes as hex, asking `utf8SequenceLength` where a sequence
 * ends. No line ending is added.
 */
#include "app/log/LineFormat.h"

#include <cstdio>

namespace pomi::log {

namespace {

// The length of the well-formed UTF-8 sequence at `at`, or 0 when its bytes are not one.
std::size_t utf8SequenceLength(std::string_view text, std::size_t at) {
    // The cast matters: where char is signed, bytes from 0x80 up would be negative and fail the
    // range tests below.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    // These bounds apply to the second byte alone, the one place where certain lead bytes narrow
    // the range; later bytes may be anything from 0x80 to 0xBF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // Leads 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;   // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    // Must come before the loop, which would otherwise read past the end. Text ending in E2 82
    // needs three bytes but has two, so the result is 0 and the caller writes \xE2\x82.
    if (at + length > text.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = byte(at + i);
        // For E0 80 80 the second byte is below the raised bound 0xA0, so the sequence is
        // rejected.
        if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) {
            return 0;
        }
    }
    return length;
}

// Messages carry text from the user's files: bytes that are not UTF-8, and control
// characters that would break the line or drive a terminal, are written as \xNN.
void appendEscaped(std::string& line, std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // A backslash is printable and copied as it is, so a literal \x0A in the text looks the
        // same as an escaped newline.
        if (byte >= 0x20 && byte < 0x7F) {
            line += text[i++];
            continue;
        }
        const std::size_t length = byte >= 0x80 ? utf8SequenceLength(text, i) : 0;
        if (length > 0) {
            line.append(text.substr(i, length));
            i += length;
            continue;
        }
        // The high half of the byte gives the first digit and the low half the second: 0x1B
        // becomes \x1B. Just one byte is consumed, so a valid sequence right after a bad byte is
        // still recognised.
        line += "\\x";
        line += kHex[byte >> 4];
        line += kHex[byte & 0x0F];
        ++i;
    }
}

}  // namespace

std::string formatLine(std::chrono::system_clock::time_point time, std::string_view target,
                       Level level, std::string_view message) {
    using namespace std::chrono;
    // Flooring, unlike a truncating cast, also holds before the epoch: half a second before it
    // floors to -1 s, which falls on the previous day at 23:59:59. The result is in UTC, with no
    // time zone applied.
    const auto seconds = floor<std::chrono::seconds>(time);
    const auto day = floor<days>(seconds);
    const year_month_day date{day};
    const hh_mm_ss clock{seconds - day};

    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "[%04d-%02u-%02u][%02lld:%02lld:%02lld]",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<long long>(clock.hours().count()),
                  static_cast<long long>(clock.minutes().count()),
                  static_cast<long long>(clock.seconds().count()));

    std::string line(stamp);
    // Only an estimate to save reallocations: the 12 covers brackets, space and level word, while
    // an escaped byte takes four characters and may still make the line grow.
    line.reserve(line.size() + target.size() + message.size() + 12);
    line += '[';
    appendEscaped(line, target);
    line += "][";
    line += levelWord(level);
    line += "] ";
    appendEscaped(line, message);
    return line;
}

}  // namespace pomi::log
