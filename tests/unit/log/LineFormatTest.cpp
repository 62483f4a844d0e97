/*
 * Pins down the text of a log line, character by character, and the numbers by which pages name a
 * level. The line cases feed fixed times and messages to the formatter and compare the whole
 * result, including what becomes of bytes that are not valid UTF-8.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "app/log/Level.h"
#include "app/log/LineFormat.h"

namespace pomi::log {
namespace {

using namespace std::chrono;

struct LineCase {
    std::string name;
    system_clock::time_point time;
    std::string target;
    Level level;
    // May hold any bytes. A lead byte without its followers, such as \xc3 before a quote, is
    // invalid, and so is each byte of the cut-off \xe2\x82.
    std::string message;
    // Has no line end, and an empty message still leaves the blank after the level. An escaped
    // byte becomes a backslash, x and two capital hex digits, while printable text next to it
    // stays: of a colour sequence just the \x1B is replaced and "[31m" remains.
    std::string expected;
};

// Builds the time from a UTC day. The expected lines show the same hours, so a formatter that
// moved them to local time would fail wherever the zone is not UTC.
system_clock::time_point at(year_month_day date, hours h, minutes m, seconds s,
                            milliseconds extra = milliseconds{0}) {
    return sys_days{date} + h + m + s + extra;
}

class FormatLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(FormatLineTest, MatchesTheLogFormat) {
    const LineCase& c = GetParam();
    EXPECT_EQ(formatLine(c.time, c.target, c.level, c.message), c.expected);
}

// The single-digit months, days and hours check the padding with zeros, and 7 s with 999 ms must
// give 07, not 08. C0 AF is an overlong form of a slash and ED A0 80 a surrogate; both look like
// UTF-8 sequences but are forbidden, so a check of lead and following bytes alone would let them
// pass.
INSTANTIATE_TEST_SUITE_P(
    Lines, FormatLineTest,
    testing::Values(
        LineCase{"Info", at(2024y / 5 / 1, 9h, 3min, 7s), "Pomi::app::conf", Level::Info,
                 "Create default config file: settings.json",
                 "[2024-05-01][09:03:07][Pomi::app::conf][INFO] Create default config file: "
                 "settings.json"},
        LineCase{"Error", at(2024y / 12 / 31, 23h, 59min, 59s), "Pomi", Level::Error, "x",
                 "[2024-12-31][23:59:59][Pomi][ERROR] x"},
        LineCase{"Warn", at(2025y / 1 / 9, 0h, 0min, 0s), "Pomi::app::tray", Level::Warn, "w",
                 "[2025-01-09][00:00:00][Pomi::app::tray][WARN] w"},
        LineCase{"Debug", at(2024y / 2 / 29, 12h, 5min, 6s), "settings", Level::Debug, "d",
                 "[2024-02-29][12:05:06][settings][DEBUG] d"},
        LineCase{"Trace", at(1999y / 10 / 2, 1h, 2min, 3s), "Pomi::app::cmd", Level::Trace, "t",
                 "[1999-10-02][01:02:03][Pomi::app::cmd][TRACE] t"},
        LineCase{"FractionsAreCutNotRounded", at(2024y / 5 / 1, 9h, 3min, 7s, 999ms), "Pomi",
                 Level::Info, "m", "[2024-05-01][09:03:07][Pomi][INFO] m"},
        LineCase{"EmptyMessage", at(2024y / 5 / 1, 9h, 3min, 7s), "Pomi", Level::Info, "",
                 "[2024-05-01][09:03:07][Pomi][INFO] "},
        // Text from the user's files: UTF-8 stays, anything else is escaped, so the log
        // stays one valid UTF-8 line per record.
        LineCase{"Utf8Stays", at(2024y / 5 / 1, 9h, 3min, 7s), "Pomi", Level::Error,
                 "Pet \"Kätzchen 🐈\"", "[2024-05-01][09:03:07][Pomi][ERROR] Pet \"Kätzchen 🐈\""},
        LineCase{"InvalidBytesAreEscaped", at(2024y / 5 / 1, 9h, 3min, 7s), "Pomi", Level::Error,
                 "Pet \"a\xff\xfe\xc3\" b\xe2\x82\"",
                 "[2024-05-01][09:03:07][Pomi][ERROR] Pet \"a\\xFF\\xFE\\xC3\" b\\xE2\\x82\""},
        LineCase{"OverlongAndSurrogateFormsAreEscaped", at(2024y / 5 / 1, 9h, 3min, 7s), "Pomi",
                 Level::Error, "\xc0\xaf \xed\xa0\x80",
                 "[2024-05-01][09:03:07][Pomi][ERROR] \\xC0\\xAF \\xED\\xA0\\x80"},
        LineCase{"ControlCharactersCannotBreakTheLine", at(2024y / 5 / 1, 9h, 3min, 7s), "Pomi",
                 Level::Info, "a\nb\r\x1b[31mc\x7f",
                 "[2024-05-01][09:03:07][Pomi][INFO] a\\x0Ab\\x0D\\x1B[31mc\\x7F"}),
    [](const testing::TestParamInfo<LineCase>& info) { return info.param.name; });

struct NumberCase {
    long long number;
    std::optional<Level> level;
};

// Levels run from 1 to 5. The neighbours 0 and 6 and the negative number must give no level,
// instead of the nearest one.
TEST(LevelTest, PageNumbersMapToLevels) {
    const NumberCase cases[] = {{0, std::nullopt}, {1, Level::Trace}, {2, Level::Debug},
                                {3, Level::Info},  {4, Level::Warn},  {5, Level::Error},
                                {6, std::nullopt}, {-3, std::nullopt}};
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(levelFromNumber(c.number), c.level);
    }
}

}  // namespace
}  // namespace pomi::log
