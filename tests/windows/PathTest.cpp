/*
 * Checks how paths are found, joined, converted and opened on the Win32 desktop. The roaming
 * folder is compared with one built from the environment, then serves as the base for the expected
 * configuration paths. Slash conversion is tested on plain text alone, and opening a path that
 * does not exist must both return a failure and leave one log line.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "LogCapture.h"
#include "app/cmd/PathCommands.h"
#include "app/conf/ConfigFolder.h"
#include "files/PathText.h"
#include "platform/win32/Win32Desktop.h"

namespace pomi::platform::win32 {
namespace {

// The prefix's own idea of the user folder, from its environment.
std::wstring userProfile() {
    // The returned length leaves out the terminator. An unset variable gives 0 and so an empty
    // string, which the roaming folder test rejects before using it.
    std::array<wchar_t, 1024> text{};
    const DWORD length = GetEnvironmentVariableW(L"USERPROFILE", text.data(), text.size());
    return std::wstring(text.data(), length);
}

TEST(RoamingFolderTest, IsAppDataRoamingInTheUserFolder) {
    Win32Desktop desktop;
    const Result<std::filesystem::path> roaming = desktop.roamingAppDataFolder();
    ASSERT_TRUE(roaming) << roaming.error();
    // With an empty profile the expected path would shrink to "\AppData\Roaming" and the
    // comparison would blame the wrong side.
    ASSERT_FALSE(userProfile().empty());
    EXPECT_EQ(roaming.value(), std::filesystem::path(userProfile() + L"\\AppData\\Roaming"));
    EXPECT_TRUE(std::filesystem::is_directory(roaming.value()));
}

struct CombineCase {
    std::string name;
    std::string configName;
    std::string inPomiFolder;  // what follows "<roaming>\Pomi"
};

class CombineConfigPathTest : public testing::TestWithParam<CombineCase> {};

// The command combine_config_path: the configuration folder, then the name.
TEST_P(CombineConfigPathTest, JoinsWithOneBackslashAndTurnsEverySlash) {
    Win32Desktop desktop;
    const Result<app::conf::ConfigFolder> folder = app::conf::ConfigFolder::locate(desktop);
    ASSERT_TRUE(folder) << folder.error();
    const std::string roaming = files::pathToText(desktop.roamingAppDataFolder().value()).value();
    // The expected text starts from the folder this desktop reports, so no user name is fixed
    // here. For "pets/extra.json" the result must end in "\Pomi\pets\extra.json"; an empty name
    // still leaves the closing backslash.
    EXPECT_EQ(app::convertPath(folder.value().fileText(GetParam().configName)),
              roaming + "\\Pomi" + GetParam().inPomiFolder);
}

INSTANTIATE_TEST_SUITE_P(
    Names, CombineConfigPathTest,
    testing::Values(CombineCase{"Settings", "settings.json", "\\settings.json"},
                    CombineCase{"NameWithSlash", "pets/extra.json", "\\pets\\extra.json"},
                    CombineCase{"Empty", "", "\\"}),
    [](const testing::TestParamInfo<CombineCase>& info) { return info.param.name; });

struct ConvertCase {
    std::string name;
    std::string path;
    std::string expected;
};

class ConvertPathTest : public testing::TestWithParam<ConvertCase> {};

TEST_P(ConvertPathTest, EverySlashBecomesABackslashAndNothingElseChanges) {
    EXPECT_EQ(app::convertPath(GetParam().path), GetParam().expected);
}

// Slashes are replaced one for one, never merged: "a//b/" keeps its double and its trailing
// separator, and a share keeps the two leading ones that mark it as a network path.
INSTANTIATE_TEST_SUITE_P(
    Paths, ConvertPathTest,
    testing::Values(
        ConvertCase{"DrivePath", "C:/Users/me/Pictures/cat.png", R"(C:\Users\me\Pictures\cat.png)"},
        ConvertCase{"ShareKeepsAllFourSlashes", "//server/share/x", R"(\\server\share\x)"},
        ConvertCase{"NoSlashUnchanged", R"(C:\Users\me)", R"(C:\Users\me)"},
        ConvertCase{"Empty", "", ""}, ConvertCase{"RepeatedAndTrailingKept", "a//b/", R"(a\\b\)"},
        ConvertCase{"NonAsciiUntouched", "C:/J\xc3\xb6rg/Bilder", "C:\\J\xc3\xb6rg\\Bilder"}),
    [](const testing::TestParamInfo<ConvertCase>& info) { return info.param.name; });

struct MissingPathCase {
    std::string name;
    std::string path;
    // Rows that give two values get their path here, which works because `path` is declared, and
    // so initialized, first. Only NotUtf8 sets its own text: the single byte 0xFF appears in the
    // log as the four characters \xFF.
    std::string shown = path;  // as the log line shows it: bytes that are no UTF-8 escaped
};

class OpenMissingPathTest : public testing::TestWithParam<MissingPathCase> {};

// The command open_folder: the shell refuses, the error line names the path and the
// system's reason.
TEST_P(OpenMissingPathTest, LogsTheSystemsReason) {
    Win32Desktop desktop;
    test::LogCapture log;
    const Status opened = app::openFolder(desktop, log.logger, GetParam().path);
    EXPECT_FALSE(opened.ok());

    // Exactly one line must be logged; stopping otherwise also keeps the index 0 below valid.
    ASSERT_EQ(log.lines().size(), 1U);
    const std::string prefix =
        "[Pomi::app::cmd][ERROR] An error occurred when opening '" + GetParam().shown + "': ";
    // Only the start is compared word for word. The reason after it comes from the system, so the
    // test asks just that something follows.
    EXPECT_EQ(log.lines()[0].substr(0, prefix.size()), prefix);
    EXPECT_GT(log.lines()[0].size(), prefix.size()) << "no reason given";
}

// The 300 letters after the drive exceed the 260 characters of MAX_PATH, so a long name must also
// fail with the ordinary log line.
INSTANTIATE_TEST_SUITE_P(
    Paths, OpenMissingPathTest,
    testing::Values(MissingPathCase{"MissingFolder", R"(C:\no such folder)"},
                    MissingPathCase{"NonAsciiAndSpaces",
                                    "C:\\no such folder\\P\xc3\xb6mi Sp\xc3\xa4\xc3\x9f"},
                    // Characters a command interpreter would act on are part of the name.
                    MissingPathCase{"QuoteAndAmpersand", R"(C:\no such folder\a & b "c")"},
                    MissingPathCase{"LongerThanMaxPath", "C:\\" + std::string(300, 'x')},
                    MissingPathCase{"NotUtf8", "C:\\no\xff", R"(C:\no\xFF)"}),
    [](const testing::TestParamInfo<MissingPathCase>& info) { return info.param.name; });

}  // namespace
}  // namespace pomi::platform::win32
