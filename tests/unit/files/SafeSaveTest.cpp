/*
 * Runs saveFileSafely against real files in a temporary folder and checks both outcomes of a save:
 * the new text is in place, or the old file is untouched. The parameterized test injects a failure
 * at one step at a time through FailingSaveSteps, while the last test gets a genuine failure from
 * a full tmpfs. Listing the folder afterwards shows whether a helper file was left behind.
 */
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "FailingSaveSteps.h"
#include "ScratchFolder.h"
#include "files/SafeSave.h"

namespace pomi::files {
namespace {

const std::string kOld = R"({"app":{"petScale":0.6,"theme":"dark"}})";
const std::string kNew = R"({"app":{"petScale":1.2,"theme":"dark"}})";

// Directory iteration has no defined order, so the result can be compared directly only while one
// name is expected; with two or more names it would have to be sorted first.
std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

TEST(SafeSaveTest, ReplacesTheFileAndKeepsItsRights) {
    ScratchFolder scratch;
    const auto file = scratch.path() / "settings.json";
    writeBytes(file, kOld);
    ::chmod(file.c_str(), 0600);

    // The rights are narrowed to 0600 before this call, so a replacement that kept the default
    // rights of a newly created file would show up below.
    ASSERT_TRUE(saveFileSafely(file, kNew));

    EXPECT_EQ(readBytes(file), kNew);
    EXPECT_EQ(std::filesystem::status(file).permissions(), std::filesystem::perms(0600));
    EXPECT_EQ(namesIn(scratch.path()), std::vector<std::string>{"settings.json"});
}

TEST(SafeSaveTest, CreatesMissingFolders) {
    ScratchFolder scratch;
    // Neither "a" nor "a/b" exists yet, so the save has to create two levels of folders before it
    // can write.
    const auto file = scratch.path() / "a" / "b" / "local-storage.json";
    ASSERT_TRUE(saveFileSafely(file, kNew));
    EXPECT_EQ(readBytes(file), kNew);
}

class FailedStepTest : public testing::TestWithParam<SaveStep> {};

TEST_P(FailedStepTest, LeavesTheOldFileByteForByteAndSaysWhy) {
    ScratchFolder scratch;
    const auto file = scratch.path() / "settings.json";
    writeBytes(file, kOld);
    FailingSaveSteps steps(GetParam());

    const Status saved = saveFileSafely(file, kNew, steps);

    ASSERT_FALSE(saved);
    // The whole text is compared: the full path of the target followed by the reason that the
    // failing step gave.
    EXPECT_EQ(saved.error(), "cannot write " + file.string() + ": " + FailingSaveSteps::kReason);
    EXPECT_EQ(readBytes(file), kOld);
    // Listing the folder finds a leftover under whatever name the save used for it, so the test
    // needn't know that name.
    EXPECT_EQ(namesIn(scratch.path()), std::vector<std::string>{"settings.json"})
        << "the half-written file must not stay behind";
}

INSTANTIATE_TEST_SUITE_P(EachStep, FailedStepTest,
                         testing::Values(SaveStep::Create, SaveStep::Write, SaveStep::Flush,
                                         SaveStep::Close, SaveStep::Replace),
                         [](const auto& info) { return std::string(saveStepName(info.param)); });

// A real full disk: a tiny tmpfs filled to the last block. Mounting needs root.
TEST(SafeSaveTest, AFullDiskLeavesTheOldFile) {
    ScratchFolder scratch;
    const auto mountPoint = scratch.path() / "disk";
    std::filesystem::create_directories(mountPoint);
    // The order matters: without root the left side is already true and mount is not attempted.
    if (::geteuid() != 0 ||
        ::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=64k,mode=0755") != 0) {
        GTEST_SKIP() << "mounting a small tmpfs needs root (" << std::strerror(errno)
                     << "); the full-disk case is not run";
    }
    // Declared after scratch and therefore destroyed before it, also when an ASSERT returns early,
    // so the tmpfs is detached before the scratch folder goes. MNT_DETACH lets the unmount succeed
    // even if something in it is still in use.
    struct Unmount {
        std::filesystem::path at;
        ~Unmount() { ::umount2(at.c_str(), MNT_DETACH); }
    } unmount{mountPoint};

    const auto file = mountPoint / "settings.json";
    writeBytes(file, kOld);
    // Fill the rest: the old file stays, every other block is taken.
    {
        std::FILE* filler = std::fopen((mountPoint / "filler").c_str(), "wb");
        ASSERT_NE(filler, nullptr);
        const std::string block(4096, 'x');
        // The loop needs no body: it stops at the first short write, which is how stdio reports
        // that the disk took no more.
        while (std::fwrite(block.data(), 1, block.size(), filler) == block.size()) {
        }
        std::fclose(filler);
    }
    // 39 bytes of JSON plus 8192 spaces make 8231 bytes, more than two blocks of 4096, so the text
    // can't fit into a remainder of a block.
    const std::string larger = kNew + std::string(8192, ' ');

    // Repeating the save shows that a failed attempt leaves nothing that changes the outcome of
    // the next one.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const Status saved = saveFileSafely(file, larger);
        ASSERT_FALSE(saved) << "attempt " << attempt;
        EXPECT_NE(saved.error().find("No space left on device"), std::string::npos)
            << saved.error();
        EXPECT_EQ(readBytes(file), kOld) << "attempt " << attempt;
    }

    // The filler was closed above, so removing its name really gives the blocks back; an open file
    // would keep them.
    std::filesystem::remove(mountPoint / "filler");
    ASSERT_TRUE(saveFileSafely(file, larger)) << "with room again the save works";
    EXPECT_EQ(readBytes(file), larger);
}

}  // namespace
}  // namespace pomi::files
