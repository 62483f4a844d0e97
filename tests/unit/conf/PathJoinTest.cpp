/*
 * These tests check how a folder and a file name become one path text, and how the configuration
 * folder is found from the desktop's roaming folder. The joining cases name their path style
 * explicitly, so both styles are tested on either system. The folder tests instead expect the
 * separators of the system they run on, and a fake desktop supplies the roaming folder or its
 * failure.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/conf/ConfigFolder.h"
#include "app/conf/PathJoin.h"
#include "platform/fake/FakeDesktop.h"

namespace pomi::app::conf {
namespace {

struct JoinCase {
    std::string name;
    PathStyle style;
    std::string folder;
    std::string file;
    std::string expected;
};

class JoinPathTest : public testing::TestWithParam<JoinCase> {};

TEST_P(JoinPathTest, JoinsWithOneSeparator) {
    const JoinCase& c = GetParam();
    EXPECT_EQ(joinPath(c.folder, c.file, c.style), c.expected);
}

// The Windows style turns forward slashes into backslashes in the folder as well as in the name,
// while the Posix style leaves a backslash alone. An empty name still gets its separator, so
// "C:\Pomi" becomes "C:\Pomi\".
INSTANTIATE_TEST_SUITE_P(
    Styles, JoinPathTest,
    testing::Values(
        JoinCase{"WindowsSettings", PathStyle::Windows, R"(C:\Users\me\AppData\Roaming\Pomi)",
                 "settings.json", R"(C:\Users\me\AppData\Roaming\Pomi\settings.json)"},
        JoinCase{"WindowsNameWithSlash", PathStyle::Windows, R"(C:\Users\me\AppData\Roaming\Pomi)",
                 "pets/extra.json", R"(C:\Users\me\AppData\Roaming\Pomi\pets\extra.json)"},
        JoinCase{"WindowsSlashesInFolderToo", PathStyle::Windows, "C:/Users/me/Roaming", "Pomi",
                 R"(C:\Users\me\Roaming\Pomi)"},
        JoinCase{"WindowsEmptyName", PathStyle::Windows, R"(C:\Pomi)", "", R"(C:\Pomi\)"},
        JoinCase{"PosixSettings", PathStyle::Posix, "/home/me/.config/Pomi", "settings.json",
                 "/home/me/.config/Pomi/settings.json"},
        JoinCase{"PosixBackslashIsAFileNameCharacter", PathStyle::Posix, "/home/me", R"(a\b.json)",
                 R"(/home/me/a\b.json)"}),
    [](const testing::TestParamInfo<JoinCase>& info) { return info.param.name; });

// The folder's texts use the system's own separators.
#ifdef _WIN32
constexpr const char* homeConfig = R"(\home\me\.config)";
constexpr const char* separator = R"(\)";
#else
constexpr const char* homeConfig = "/home/me/.config";
constexpr const char* separator = "/";
#endif

TEST(ConfigFolderTest, FilesLieDirectlyInTheFolder) {
    const ConfigFolder folder("/home/me/.config/Pomi");
    // The folder is given with forward slashes, yet on Windows the text must read
    // \home\me\.config\Pomi\settings.json.
    EXPECT_EQ(folder.fileText("settings.json"),
              std::string(homeConfig) + separator + "Pomi" + separator + "settings.json");
    // Paths are compared here, not texts, so either separator matches on Windows and no separate
    // expectation is needed.
    EXPECT_EQ(folder.filePath("pets.json"),
              std::filesystem::path("/home/me/.config/Pomi/pets.json"));
}

TEST(ConfigFolderTest, IsPomiInTheRoamingFolder) {
    platform::FakeDesktop desktop;
    desktop.roamingFolder = std::filesystem::path("/home/me/.config");
    const Result<ConfigFolder> folder = ConfigFolder::locate(desktop);
    ASSERT_TRUE(folder) << folder.error();
    // locate appends "Pomi" to the roaming folder that the desktop reports.
    EXPECT_EQ(folder.value().text(), std::string(homeConfig) + separator + "Pomi");
}

TEST(ConfigFolderTest, AnUnknownRoamingFolderIsAFailure) {
    platform::FakeDesktop desktop;
    desktop.roamingFolder =
        Result<std::filesystem::path>::failure("neither XDG_CONFIG_HOME nor HOME is set");
    const Result<ConfigFolder> folder = ConfigFolder::locate(desktop);
    ASSERT_FALSE(folder);
    // The desktop's own reason is kept and placed after a prefix that says what could not be
    // determined.
    EXPECT_EQ(folder.error(),
              "cannot determine the configuration folder: neither "
              "XDG_CONFIG_HOME nor HOME is set");
}

}  // namespace
}  // namespace pomi::app::conf
