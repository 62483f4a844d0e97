/*
 * Tests the start-up entry that Win32Desktop keeps in the current user's registry. An entry
 * consists of two values of the same name: the command line under the Run key and a binary
 * approval state under another key. The tests change one side through the desktop and inspect or
 * alter the other with direct registry calls. The fixture removes both values before and after a
 * test, because the registry keeps them beyond the process.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/win32/Win32Desktop.h"

namespace pomi::platform::win32 {
namespace {

constexpr const wchar_t* runKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr const wchar_t* approvalKey =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\StartupApproved\\Run";
// Passed on each enable call, so the expected command lines end in --flag1 --flag2.
const std::vector<std::string> flags{"--flag1", "--flag2"};

// Reads and writes the prefix's registry directly, as the shell and the Task Manager do.
std::optional<std::wstring> runValue() {
    std::array<wchar_t, 1024> text{};
    // In bytes, not characters, as the registry functions expect.
    DWORD size = sizeof text;
    // The type filter makes a value of another type fail like a missing one, so nullopt covers
    // both.
    if (RegGetValueW(HKEY_CURRENT_USER, runKey, L"Pomi", RRF_RT_REG_SZ, nullptr, text.data(),
                     &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    // RegGetValueW makes sure that the text ends in a null, which is where this constructor stops.
    return std::wstring(text.data());
}

std::optional<std::vector<BYTE>> approvalValue() {
    std::array<BYTE, 64> bytes{};
    DWORD size = sizeof bytes;
    if (RegGetValueW(HKEY_CURRENT_USER, approvalKey, L"Pomi", RRF_RT_REG_BINARY, nullptr,
                     bytes.data(), &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    // The call has replaced size by the number of bytes read, so the vector has the stored length
    // and not the 64 of the buffer.
    return std::vector<BYTE>(bytes.begin(), bytes.begin() + size);
}

// Overwrites the state that enabling has written, or creates one where there is no entry. The time
// bytes are arbitrary but not zero, unlike those written by enableAutostart.
void writeApproval(BYTE state) {
    // The Task Manager's form: the state, three zero bytes, the time of the change.
    const std::array<BYTE, 12> value{state, 0,    0,    0,    0x10, 0x20,
                                     0x30,  0x40, 0x50, 0x60, 0x70, 0x01};
    ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, approvalKey, L"Pomi", REG_BINARY, value.data(),
                              value.size()),
              ERROR_SUCCESS);
}

class StartupRegistrationTest : public testing::Test {
protected:
    // Removes what an interrupted earlier run may have left. It relies on disabling being
    // successful when there is nothing to remove.
    void SetUp() override { ASSERT_TRUE(desktop.disableAutostart("Pomi")); }
    void TearDown() override { (void)desktop.disableAutostart("Pomi"); }

    Win32Desktop desktop;
};

// The path has a space and non-ASCII letters, so it must come back in quotes and with its letters
// intact.
TEST_F(StartupRegistrationTest, EnableWritesTheQuotedPathWithItsArgumentsAndApprovesIt) {
    const std::filesystem::path program(L"C:\\Program Files\\P\u00f6mi Sp\u00e4\u00df\\Pomi.exe");
    ASSERT_TRUE(desktop.enableAutostart("Pomi", program, flags));

    EXPECT_EQ(runValue(),
              L"\"C:\\Program Files\\P\u00f6mi Sp\u00e4\u00df\\Pomi.exe\" --flag1 --flag2");
    // Twelve bytes: the state 2 for enabled, then zeros where the time of a change would stand.
    EXPECT_EQ(approvalValue(), (std::vector<BYTE>{2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    const Result<bool> enabled = desktop.isAutostartEnabled("Pomi");
    ASSERT_TRUE(enabled) << enabled.error();
    EXPECT_TRUE(enabled.value());
}

TEST_F(StartupRegistrationTest, PathWithForwardSlashesIsWrittenWithBackslashes) {
    ASSERT_TRUE(desktop.enableAutostart("Pomi", std::filesystem::path(L"C:/Pomi/Pomi.exe"), flags));
    // Without a space in the path there are no quotes.
    EXPECT_EQ(runValue(), L"C:\\Pomi\\Pomi.exe --flag1 --flag2");
}

TEST_F(StartupRegistrationTest, DisableRemovesBothValuesAndMayBeRepeated) {
    ASSERT_TRUE(
        desktop.enableAutostart("Pomi", std::filesystem::path(L"C:\\Pomi\\Pomi.exe"), flags));
    ASSERT_TRUE(desktop.disableAutostart("Pomi"));
    EXPECT_EQ(runValue(), std::nullopt);
    EXPECT_EQ(approvalValue(), std::nullopt);
    // The second call finds neither value and still has to succeed.
    EXPECT_TRUE(desktop.disableAutostart("Pomi"));
    const Result<bool> enabled = desktop.isAutostartEnabled("Pomi");
    // A missing entry is a valid answer of false and not an error.
    ASSERT_TRUE(enabled) << enabled.error();
    EXPECT_FALSE(enabled.value());
}

struct ApprovalCase {
    std::string name;
    BYTE state;
    bool enabled;
};

// Inherits the clean registry of the fixture and adds the parameter, which is why this is not a
// plain TestWithParam.
class StartupApprovalTest : public StartupRegistrationTest,
                            public testing::WithParamInterface<ApprovalCase> {};

// The Run value is present in all rows, so the answer depends on the state byte alone.
TEST_P(StartupApprovalTest, TaskManagerStateDecides) {
    ASSERT_TRUE(
        desktop.enableAutostart("Pomi", std::filesystem::path(L"C:\\Pomi\\Pomi.exe"), flags));
    writeApproval(GetParam().state);
    const Result<bool> enabled = desktop.isAutostartEnabled("Pomi");
    ASSERT_TRUE(enabled) << enabled.error();
    EXPECT_EQ(enabled.value(), GetParam().enabled);
}

// The even states 2 and 6 count as enabled, the odd states 3 and 7 as disabled.
INSTANTIATE_TEST_SUITE_P(States, StartupApprovalTest,
                         testing::Values(ApprovalCase{"Enabled", 2, true},
                                         ApprovalCase{"Disabled", 3, false},
                                         ApprovalCase{"EnabledAlternative", 6, true},
                                         ApprovalCase{"DisabledAlternative", 7, false}),
                         [](const testing::TestParamInfo<ApprovalCase>& info) {
                             return info.param.name;
                         });

// The approval by itself starts nothing: both the command line and an enabling state are needed.
TEST_F(StartupRegistrationTest, ApprovalWithoutRunValueIsNotEnabled) {
    writeApproval(2);
    const Result<bool> enabled = desktop.isAutostartEnabled("Pomi");
    ASSERT_TRUE(enabled) << enabled.error();
    EXPECT_FALSE(enabled.value());
}

TEST_F(StartupRegistrationTest, RunValueThatIsNotTextIsAnErrorUntilEnableReplacesIt) {
    const DWORD number = 1;
    // Stored as REG_DWORD, whose type number is the 4 in the expected message.
    ASSERT_EQ(
        RegSetKeyValueW(HKEY_CURRENT_USER, runKey, L"Pomi", REG_DWORD, &number, sizeof number),
        ERROR_SUCCESS);
    const Result<bool> enabled = desktop.isAutostartEnabled("Pomi");
    ASSERT_FALSE(enabled);
    EXPECT_EQ(enabled.error(),
              "The start-up entry 'Pomi' under "
              "HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Run is not text "
              "(registry type 4)");

    // Enabling does not depend on reading the old value, so it also repairs an entry of the wrong
    // type.
    ASSERT_TRUE(
        desktop.enableAutostart("Pomi", std::filesystem::path(L"C:\\Pomi\\Pomi.exe"), flags));
    EXPECT_EQ(runValue(), L"C:\\Pomi\\Pomi.exe --flag1 --flag2");
}

TEST_F(StartupRegistrationTest, NameThatIsNotUtf8IsRefused) {
    // The byte ff is not valid in UTF-8, so the name has no UTF-16 form to look up and the result
    // must be an error, not false.
    const Result<bool> enabled = desktop.isAutostartEnabled("Pomi\xff");
    ASSERT_FALSE(enabled);
    EXPECT_NE(enabled.error().find("not valid UTF-8"), std::string::npos) << enabled.error();
}

}  // namespace
}  // namespace pomi::platform::win32
