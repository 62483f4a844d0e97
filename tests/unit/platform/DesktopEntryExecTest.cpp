/*
 * Checks how a program path and its arguments are joined into one Exec line of a desktop entry.
 * Each case gives the raw words and the exact text expected, so quoting, escaping and percent
 * doubling are checked together.
 */
#include "platform/xdg/DesktopEntryExec.h"

#include <gtest/gtest.h>

namespace pomi::platform::xdg {
namespace {

struct ExecCase {
    const char* name;
    std::string program;
    std::vector<std::string> args;
    std::string expected;
};

class DesktopEntryExecTest : public ::testing::TestWithParam<ExecCase> {};

// Names the case through its parameter, so a failure shows which kind of character went wrong.
TEST_P(DesktopEntryExecTest, quotesWhatTheRulesReserve) {
    EXPECT_EQ(desktopEntryExec(GetParam().program, GetParam().args), GetParam().expected);
}

// Each word is quoted on its own, and an empty one becomes "" so that it is not lost. A backslash
// passes two layers: a\b becomes a\\b inside the quotes, then a\\\\b in the file. A newline takes
// only the file's layer and ends as \n. Percent signs double with or without quotes.
INSTANTIATE_TEST_SUITE_P(
    Commands, DesktopEntryExecTest,
    ::testing::Values(
        ExecCase{"plain", "/usr/bin/pomi", {"--flag1", "--flag2"}, "/usr/bin/pomi --flag1 --flag2"},
        ExecCase{"noArguments", "/usr/bin/pomi", {}, "/usr/bin/pomi"},
        ExecCase{
            "spaceInProgram", "/opt/My Apps/pomi", {"--flag1"}, "\"/opt/My Apps/pomi\" --flag1"},
        ExecCase{"emptyArgument", "/usr/bin/pomi", {""}, "/usr/bin/pomi \"\""},
        // Escapes inside quotes are backslashes too, so the file's string rules double
        // them: a literal dollar is written \\$ in the file.
        ExecCase{"quoteAndDollar",
                 "/usr/bin/pomi",
                 {"say \"hi\" $USER"},
                 R"(/usr/bin/pomi "say \\"hi\\" \\$USER")"},
        ExecCase{"backtick", "/usr/bin/pomi", {"`id`"}, R"(/usr/bin/pomi "\\`id\\`")"},
        ExecCase{"backslash", "/usr/bin/pomi", {R"(a\b)"}, R"(/usr/bin/pomi "a\\\\b")"},
        ExecCase{"percentIsDoubled", "/usr/bin/pomi", {"100%"}, "/usr/bin/pomi 100%%"},
        ExecCase{"percentInsideQuotes", "/opt/a b/pomi", {"%u"}, "\"/opt/a b/pomi\" %%u"},
        ExecCase{"shellCharacters",
                 "/usr/bin/pomi",
                 {"a&b;c|d>e<f~g*h?i#j(k)l'm"},
                 "/usr/bin/pomi \"a&b;c|d>e<f~g*h?i#j(k)l'm\""},
        ExecCase{"newlineAndTab", "/usr/bin/pomi", {"a\nb\tc"}, "/usr/bin/pomi \"a\\nb\\tc\""},
        ExecCase{"equalsAndCommaNeedNothing",
                 "/usr/bin/pomi",
                 {"--scale=1,5"},
                 "/usr/bin/pomi --scale=1,5"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pomi::platform::xdg
