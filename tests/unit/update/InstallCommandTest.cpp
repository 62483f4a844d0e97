/*
 * Checks which program and arguments are chosen to open a downloaded package, for a given system,
 * package path and Windows folder. Each table row feeds the three inputs to one call, then expects
 * either an exact command or an error. The command is only inspected here and no installer is
 * started, so the Windows rows do not need a Windows machine.
 */
#include "app/update/InstallCommand.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace pomi::update {
namespace {

struct CommandCase {
    const char* name;
    HostSystem system;
    const char* package;
    // Empty stands for a Windows folder that is not known; the Linux row leaves it empty and still
    // gets a command.
    const char* systemRoot;
    const char* program;  // nullptr: no command
    std::vector<std::string> arguments;
};

void PrintTo(const CommandCase& row, std::ostream* out) {
    *out << row.name;
}

class InstallCommandTable : public testing::TestWithParam<CommandCase> {};

TEST_P(InstallCommandTable, StartsTheRightInstaller) {
    const auto command =
        installCommandFor(GetParam().system, GetParam().package, GetParam().systemRoot);
    if (GetParam().program == nullptr) {
        ASSERT_FALSE(command);
        // A refusal names either the package or SystemRoot, whichever is the cause; the test
        // accepts both for each refused row.
        EXPECT_TRUE(command.error().find(GetParam().package) != std::string::npos ||
                    command.error().find("SystemRoot") != std::string::npos)
            << command.error();
        // A refused command has no value, so the checks below must not run.
        return;
    }
    ASSERT_TRUE(command) << command.error();
    EXPECT_EQ(command.value().program, GetParam().program);
    // The whole list is compared, so order counts and the package path must stay one unquoted
    // element.
    EXPECT_EQ(command.value().arguments, GetParam().arguments);
}

// The root "D:\WINNT\" must give "D:\WINNT\System32\msiexec.exe" with no doubled separator, and
// ".MSI" must be recognised while the path keeps its upper case.
INSTANTIATE_TEST_SUITE_P(
    Table, InstallCommandTable,
    testing::Values(
        CommandCase{"WindowsMsiPassiveByFullPath",
                    HostSystem::Windows,
                    "/t/Pomi_1.0.0_x64.msi",
                    "C:\\Windows",
                    "C:\\Windows\\System32\\msiexec.exe",
                    {"/i", "/t/Pomi_1.0.0_x64.msi", "/passive"}},
        CommandCase{"WindowsMsiUpperCaseAndRootWithSeparator",
                    HostSystem::Windows,
                    "/t/POMI.MSI",
                    "D:\\WINNT\\",
                    "D:\\WINNT\\System32\\msiexec.exe",
                    {"/i", "/t/POMI.MSI", "/passive"}},
        CommandCase{
            "WindowsWithoutSystemRoot", HostSystem::Windows, "/t/Pomi.msi", "", nullptr, {}},
        // No common switch shows an .exe installer's progress without questions.
        CommandCase{"WindowsExeRefused",
                    HostSystem::Windows,
                    "/t/Pomi setup.exe",
                    "C:\\Windows",
                    nullptr,
                    {}},
        CommandCase{
            "WindowsUnknownType", HostSystem::Windows, "/t/Pomi.zip", "C:\\Windows", nullptr, {}},
        CommandCase{"LinuxSystemHandler",
                    HostSystem::Linux,
                    "/t/pomi_1.0.0_amd64.deb",
                    "",
                    "xdg-open",
                    {"/t/pomi_1.0.0_amd64.deb"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pomi::update
