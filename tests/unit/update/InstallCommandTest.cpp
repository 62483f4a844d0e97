/*
 * Checks which program and arguments installCommandFor picks for a package on a given host system.
 * Every CommandCase row runs through the one parameterised test, which compares the whole command
 * or, for a row without a program, expects an error instead. The row's name becomes part of the
 * test's name, so it must be unique and hold only letters, digits or underscores.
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
    const char* program;  // nullptr: no command
    std::vector<std::string> arguments;
};

// GoogleTest finds this by argument-dependent lookup, so a failure shows the row's name instead of
// a byte dump.
void PrintTo(const CommandCase& row, std::ostream* out) {
    *out << row.name;
}

class InstallCommandTable : public testing::TestWithParam<CommandCase> {};

TEST_P(InstallCommandTable, StartsTheRightInstaller) {
    const auto command = installCommandFor(GetParam().system, GetParam().package);
    if (GetParam().program == nullptr) {
        // Stops the test if a command came back, because the next line reads error(), which must
        // name the refused package.
        ASSERT_FALSE(command);
        EXPECT_NE(command.error().find(GetParam().package), std::string::npos) << command.error();
        return;
    }
    ASSERT_TRUE(command) << command.error();
    EXPECT_EQ(command.value().program, GetParam().program);
    EXPECT_EQ(command.value().arguments, GetParam().arguments);
}

INSTANTIATE_TEST_SUITE_P(
    Table, InstallCommandTable,
    testing::Values(
        // The installer itself, silent: it replaces the program that started it.
        CommandCase{"WindowsInstallerSilent",
                    HostSystem::Windows,
                    "C:/t/Pomi-1.0.0-win64.exe",
                    "C:/t/Pomi-1.0.0-win64.exe",
                    {"/S"}},
        CommandCase{"WindowsInstallerUpperCase",
                    HostSystem::Windows,
                    "C:/t/POMI SETUP.EXE",
                    "C:/t/POMI SETUP.EXE",
                    {"/S"}},
        CommandCase{"WindowsMsiRefused", HostSystem::Windows, "/t/Pomi.msi", nullptr, {}},
        CommandCase{"WindowsUnknownType", HostSystem::Windows, "/t/Pomi.zip", nullptr, {}},
        CommandCase{"LinuxSystemHandler",
                    HostSystem::Linux,
                    "/t/pomi_1.0.0_amd64.deb",
                    "xdg-open",
                    {"/t/pomi_1.0.0_amd64.deb"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pomi::update
