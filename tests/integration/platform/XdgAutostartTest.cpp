/*
 * Exercises the autostart entry on a real file system: enabling, replacing, disabling, resolving
 * links and reporting a failure. The fixture gives each test its own temporary configuration
 * folder and deletes it afterwards, so no test sees files left by another. The tests pass that
 * folder to XdgAutostart, then read the resulting file or the returned status directly.
 */
#include "platform/xdg/XdgAutostart.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace pomi::platform::xdg {
namespace {

namespace fs = std::filesystem;

class XdgAutostartTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so it needs a writable string rather
        // than a literal.
        std::string folderTemplate = (fs::temp_directory_path() / "pomi-autostart-XXXXXX").string();
        m_configHome = ::mkdtemp(folderTemplate.data());
    }
    void TearDown() override { fs::remove_all(m_configHome); }

    const fs::path& configHome() const { return m_configHome; }

    static std::string contentsOf(const fs::path& path) {
        std::ifstream file(path, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

private:
    fs::path m_configHome;
};

TEST_F(XdgAutostartTest, enableWritesTheEntryAndDisableRemovesIt) {
    const XdgAutostart autostart(configHome());
    const fs::path entry = configHome() / "autostart" / "Pomi.desktop";
    // The autostart folder does not exist yet, and the query must still yield false rather than an
    // error.
    ASSERT_FALSE(autostart.isEnabled("Pomi").value());

    // The space in this path forces quotes around the program in Exec, while TryExec carries the
    // same path unquoted. The second call below has no space and so expects no quotes.
    ASSERT_TRUE(autostart.enable("Pomi", "/opt/Pomi Pet/pomi", {"--flag1", "--flag2"}));
    EXPECT_TRUE(autostart.isEnabled("Pomi").value());
    EXPECT_EQ(contentsOf(entry),
              "[Desktop Entry]\n"
              "Type=Application\n"
              "Name=Pomi\n"
              "Exec=\"/opt/Pomi Pet/pomi\" --flag1 --flag2\n"
              "TryExec=/opt/Pomi Pet/pomi\n"
              "Icon=pomi\n"
              "X-GNOME-Autostart-enabled=true\n");

    // Enabling again replaces the entry and leaves no temporary file behind.
    ASSERT_TRUE(autostart.enable("Pomi", "/usr/bin/pomi", {"--flag1", "--flag2"}));
    EXPECT_EQ(contentsOf(entry),
              "[Desktop Entry]\n"
              "Type=Application\n"
              "Name=Pomi\n"
              "Exec=/usr/bin/pomi --flag1 --flag2\n"
              "TryExec=/usr/bin/pomi\n"
              "Icon=pomi\n"
              "X-GNOME-Autostart-enabled=true\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(entry.parent_path()), fs::directory_iterator()),
              1);

    ASSERT_TRUE(autostart.disable("Pomi"));
    EXPECT_FALSE(fs::exists(entry));
    EXPECT_FALSE(autostart.isEnabled("Pomi").value());
    EXPECT_TRUE(autostart.disable("Pomi")) << "an absent entry is already disabled";
}

TEST_F(XdgAutostartTest, entryNamesTheExecutableBehindItsLinks) {
    const fs::path program = configHome() / "real folder" / "pomi";
    fs::create_directories(program.parent_path());
    std::ofstream(program) << "a program";
    // The program is now reachable by two paths, and only the one through "real folder" is free of
    // links.
    fs::create_directory_symlink(program.parent_path(), configHome() / "linked folder");
    const XdgAutostart autostart(configHome());

    ASSERT_TRUE(
        autostart.enable("Pomi", configHome() / "linked folder" / "." / "pomi", {"--flag1"}));
    // The leading newline ties the match to the start of a line, so the TryExec line cannot
    // satisfy it. Taking the canonical path also resolves any link in the temporary directory's
    // own path.
    EXPECT_NE(contentsOf(autostart.entryPath("Pomi"))
                  .find("\nExec=\"" + fs::canonical(program).string() + "\" --flag1\n"),
              std::string::npos)
        << contentsOf(autostart.entryPath("Pomi"));
}

TEST_F(XdgAutostartTest, unwritableFolderFailsNamingThePath) {
    // A file where the autostart folder should be.
    std::ofstream(configHome() / "autostart") << "not a folder";
    const XdgAutostart autostart(configHome());

    // A regular file in the folder's place blocks the write whatever the user's permissions, so
    // this also fails for root.
    const Status status = autostart.enable("Pomi", "/usr/bin/pomi", {});
    ASSERT_FALSE(status.ok());
    EXPECT_NE(status.error().find((configHome() / "autostart").string()), std::string::npos)
        << status.error();
}

}  // namespace
}  // namespace pomi::platform::xdg
