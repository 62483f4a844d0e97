/*
 * Checks how the configuration folder is chosen from the values of XDG_CONFIG_HOME and HOME. Both
 * are passed in as plain strings, so the cases do not depend on the environment the tests run in.
 */
#include "platform/xdg/XdgFolders.h"

#include <gtest/gtest.h>

namespace pomi::platform::xdg {
namespace {

struct FolderCase {
    const char* name;
    const char* xdgConfigHome;
    const char* home;
    const char* expected;  // nullptr: no folder can be determined
};

class XdgFoldersTest : public ::testing::TestWithParam<FolderCase> {};

TEST_P(XdgFoldersTest, configHomeFollowsTheXdgRules) {
    const auto folder = configHomeFrom(GetParam().xdgConfigHome, GetParam().home);
    // The error must name both variables, since setting either one would solve the problem.
    if (GetParam().expected == nullptr) {
        ASSERT_FALSE(folder.ok());
        EXPECT_NE(folder.error().find("XDG_CONFIG_HOME"), std::string::npos) << folder.error();
        EXPECT_NE(folder.error().find("HOME"), std::string::npos) << folder.error();
    } else {
        ASSERT_TRUE(folder.ok()) << folder.error();
        EXPECT_EQ(folder.value(), GetParam().expected);
    }
}

// Only an absolute path counts, so "conf" is skipped as if unset. A relative home such as "ann" is
// refused too, which leaves nothing to choose.
INSTANTIATE_TEST_SUITE_P(
    Environments, XdgFoldersTest,
    ::testing::Values(FolderCase{"xdgConfigHomeWins", "/data/conf", "/home/ann", "/data/conf"},
                      FolderCase{"unsetFallsBackToHome", nullptr, "/home/ann", "/home/ann/.config"},
                      FolderCase{"emptyFallsBackToHome", "", "/home/ann", "/home/ann/.config"},
                      FolderCase{"relativeIsIgnored", "conf", "/home/ann", "/home/ann/.config"},
                      FolderCase{"neitherSet", nullptr, nullptr, nullptr},
                      FolderCase{"onlyRelativeValues", "conf", "ann", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pomi::platform::xdg
