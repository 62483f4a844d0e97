/*
 * Runs SystemInstaller against real files in a temporary folder, on platforms other than Windows.
 * The fixture puts an old AppImage alone in its own folder and the new package outside that
 * folder; both are small shell scripts, so an install can really start the new one. One test
 * checks the replaced file and the started script, the other that a failed staging leaves the old
 * file as it was.
 */
#include "app/update/SystemInstaller.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <chrono>
#include <filesystem>
#include <string>

#include "MinisignTool.h"
#include "Wait.h"

namespace pomi::update {
namespace {

namespace fs = std::filesystem;

// AppImages are Linux's; Windows runs Pomi's installer instead (InstallCommandTest).
#ifndef _WIN32
class AppImageUpdate : public testing::Test {
protected:
    AppImageUpdate()
        : m_dir(m_folder.path().toStdString()),
          m_appImage(m_dir / "apps" / "Pomi.AppImage"),
          m_package(m_dir / "Pomi_1.0.0.AppImage"),
          m_marker(m_dir / "started") {
        fs::create_directories(m_appImage.parent_path());
        test::writeFile(m_appImage, "#!/bin/sh\necho old\n");
        fs::permissions(m_appImage, fs::perms::owner_all);
        // The new version only leaves a mark that it was started.
        test::writeFile(m_package, "#!/bin/sh\necho new > '" + m_marker.string() + "'\n");
    }

    // Polls because the started script writes its mark in a process of its own, perhaps after
    // install() has returned.
    bool waitForMarker() const {
        return pomi::test::waitUntil([this] { return fs::exists(m_marker); },
                                     std::chrono::seconds(10));
    }

    // Must stay the first member: the paths below are built from it in declaration order.
    QTemporaryDir m_folder;
    fs::path m_dir;
    fs::path m_appImage;
    fs::path m_package;
    fs::path m_marker;
};

TEST_F(AppImageUpdate, ReplacesTheAppImageWholeAndStartsTheNewOne) {
    SystemInstaller installer(m_appImage);

    const Status status = installer.install(m_package);

    ASSERT_TRUE(status) << status.error();
    EXPECT_EQ(test::readFile(m_appImage), test::readFile(m_package));
    EXPECT_NE(fs::status(m_appImage).permissions() & fs::perms::owner_exec, fs::perms::none);
    // The folder held one entry before the install, so a count of one means nothing was added.
    EXPECT_EQ(
        std::distance(fs::directory_iterator(m_appImage.parent_path()), fs::directory_iterator()),
        1)
        << "the staged copy is left behind";
    EXPECT_TRUE(waitForMarker());
}

TEST_F(AppImageUpdate, LeavesTheOldAppImageWhenTheNewOneCannotBeStaged) {
    // A folder where the staged copy would go makes the copy fail, whatever our rights.
    fs::create_directories(m_appImage.parent_path() / ".Pomi.AppImage.update" / "busy");
    SystemInstaller installer(m_appImage);

    const Status status = installer.install(m_package);

    ASSERT_FALSE(status);
    EXPECT_NE(status.error().find(m_appImage.parent_path().string()), std::string::npos)
        << status.error();
    EXPECT_EQ(test::readFile(m_appImage), "#!/bin/sh\necho old\n");
    EXPECT_FALSE(fs::exists(m_marker));
}
#endif

}  // namespace
}  // namespace pomi::update
