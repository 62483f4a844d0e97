/*
 * Checks how the command line for start-up is put together from a program path and its arguments.
 * Each row holds both inputs and the exact expected text, so quoting and spacing are compared
 * character by character.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win32/StartupCommandLine.h"

namespace pomi::platform::win32 {
namespace {

// Wide strings are used because the function under test takes and returns UTF-16 text, as the
// Windows API does.
struct CommandLineCase {
    std::string name;
    std::wstring executable;
    std::vector<std::wstring> args;
    std::wstring expected;
};

class StartupCommandLineTest : public testing::TestWithParam<CommandLineCase> {};

// No space may follow the last part: without arguments the result is just the path, quoted if need
// be.
TEST_P(StartupCommandLineTest, EachPartFollowsOneSpace) {
    EXPECT_EQ(startupCommandLine(GetParam().executable, GetParam().args), GetParam().expected);
}

// Quoting is decided for each part alone. In the last row --name stays bare while "two words" is
// quoted, so the program receives it as one argument. A tab counts like a space because it
// separates arguments too, whereas a non-ASCII letter gives no reason for quotes.
INSTANTIATE_TEST_SUITE_P(
    Paths, StartupCommandLineTest,
    testing::Values(CommandLineCase{"PlainPathStaysBare",
                                    LR"(C:\Pomi\Pomi.exe)",
                                    {L"--flag1", L"--flag2"},
                                    LR"(C:\Pomi\Pomi.exe --flag1 --flag2)"},
                    // Unquoted, Windows would try C:\Program.exe first.
                    CommandLineCase{"PathWithSpaceIsQuoted",
                                    LR"(C:\Program Files\Pomi\Pomi.exe)",
                                    {L"--flag1", L"--flag2"},
                                    LR"("C:\Program Files\Pomi\Pomi.exe" --flag1 --flag2)"},
                    CommandLineCase{"NonAsciiWithoutSpaceStaysBare",
                                    L"C:\\Users\\J\u00f6rg\\Pomi.exe",
                                    {L"--flag1"},
                                    L"C:\\Users\\J\u00f6rg\\Pomi.exe --flag1"},
                    CommandLineCase{
                        "TabCountsAsSpace", L"C:\\a\tb\\Pomi.exe", {}, L"\"C:\\a\tb\\Pomi.exe\""},
                    CommandLineCase{"NoArguments", LR"(C:\Pomi.exe)", {}, LR"(C:\Pomi.exe)"},
                    CommandLineCase{"ArgumentWithSpaceIsQuoted",
                                    LR"(C:\Pomi.exe)",
                                    {L"--name", L"two words"},
                                    LR"(C:\Pomi.exe --name "two words")"}),
    [](const testing::TestParamInfo<CommandLineCase>& info) { return info.param.name; });

}  // namespace
}  // namespace pomi::platform::win32
