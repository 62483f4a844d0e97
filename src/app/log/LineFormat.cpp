/*
 * Builds one log line from a time, a target, a level and a message, without a line break at the
 * end.
 */
#include "app/log/LineFormat.h"

#include <cstdio>

namespace pomi::log {

std::string formatLine(std::chrono::system_clock::time_point time, std::string_view target,
                       Level level, std::string_view message) {
    using namespace std::chrono;
    // Rounding down, not towards zero, keeps times before 1970 on the right day. The rest after
    // the day is the clock time, so 09:03:07.8 prints as 09:03:07.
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
    // The 12 covers four brackets, a space and a level word of at most five letters, so the
    // appends below need no reallocation.
    line.reserve(line.size() + target.size() + message.size() + 12);
    line += '[';
    line += target;
    line += "][";
    line += levelWord(level);
    line += "] ";
    line += message;
    return line;
}

}  // namespace pomi::log
