/*
 * Checks which start-up arguments commandLineRequest acts on: the exact words --version and --help
 * are answered, also after other arguments, the first of them wins, and anything else in the table
 * leads to a normal run. A single test body compares the result for the table's rows.
 */
#include "CommandLine.h"

#include <gtest/gtest.h>

namespace pomi::app {
namespace {

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct ArgsCase {
    const char* name;
    std::vector<std::string> args;
    CommandLineRequest expected;
};

class CommandLineTest : public ::testing::TestWithParam<ArgsCase> {};

TEST_P(CommandLineTest, onlyVersionAndHelpAreRead) {
    EXPECT_EQ(commandLineRequest(GetParam().args), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTest,
    ::testing::Values(
        ArgsCase{"none", {}, CommandLineRequest::Run},
        ArgsCase{"loginEntryFlags", {"--flag1", "--flag2"}, CommandLineRequest::Run},
        ArgsCase{
            "qtOptions", {"-platform", "offscreen", "-display", ":9"}, CommandLineRequest::Run},
        ArgsCase{"nearMisses",
                 {"-v", "-h", "--Version", "--help=all", "version"},
                 CommandLineRequest::Run},
        ArgsCase{"version", {"--version"}, CommandLineRequest::PrintVersion},
        ArgsCase{"help", {"--help"}, CommandLineRequest::PrintHelp},
        ArgsCase{"afterOtherArguments", {"--flag1", "--help"}, CommandLineRequest::PrintHelp},
        ArgsCase{"firstRequestWins", {"--version", "--help"}, CommandLineRequest::PrintVersion}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pomi::app
