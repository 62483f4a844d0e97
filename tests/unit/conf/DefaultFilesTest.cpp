/*
 * Checks that ensureDefaultFile writes settings.json and pets.json when they are missing and
 * leaves whatever already stands at their path untouched. The fixture passes a scratch config
 * folder, a store registry, a captured log and a string stream to each call, so a test can compare
 * the bytes on disk with what was reported. A written file gives one info line in the log, a file
 * left alone gives none, and a failed insert is reported on the standard output stream instead.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "DefaultSettingsFile.h"
#include "LogCapture.h"
#include "ScratchFolder.h"
#include "app/conf/DefaultFiles.h"

namespace pomi::app::conf {
namespace {

using test::kDefaultSettingsFile;

// The adjacent literals join into one line with no whitespace between them and no newline at the
// end. The comparison is byte for byte, so key order and spacing count as much as the values.
constexpr const char* kDefaultPetsFile =
    R"({"app":[)"
    R"({"name":"Kestrel","width":1664,"height":1152,"frameSize":128,"highestFrameMax":13,)"
    R"("totalSpriteLine":9,"imageSrc":"media/Kestrel-xll.png","states":{)"
    R"("idle":{"spriteLine":1,"frameMax":1},"walk":{"spriteLine":2,"frameMax":4},)"
    R"("sit":{"spriteLine":3,"frameMax":13},"greet":{"spriteLine":4,"frameMax":4},)"
    R"("crawl":{"spriteLine":8,"frameMax":8},"climb":{"spriteLine":9,"frameMax":8},)"
    R"("jump":{"spriteLine":5,"frameMax":1},"fall":{"spriteLine":6,"frameMax":3},)"
    R"("drag":{"spriteLine":7,"frameMax":1}}},)"
    R"({"name":"Juniper","frameSize":128,"imageSrc":"media/Juniper sheet.png","states":{)"
    R"("idle":{"spriteLine":1,"frameMax":1},"walk":{"spriteLine":2,"frameMax":4},)"
    R"("sit":{"spriteLine":3,"frameMax":1},"greet":{"spriteLine":4,"frameMax":4},)"
    R"("crawl":{"spriteLine":8,"frameMax":8},"climb":{"spriteLine":9,"frameMax":8},)"
    R"("jump":{"spriteLine":5,"frameMax":1},"fall":{"spriteLine":6,"frameMax":3},)"
    R"("drag":{"spriteLine":7,"frameMax":1}}},)"
    R"({"name":"Saffi","frameSize":128,"imageSrc":"media/Saffi.png","states":{)"
    R"("stand":{"spriteLine":1,"frameMax":1},"walk":{"spriteLine":2,"frameMax":4},)"
    R"("sit":{"spriteLine":3,"frameMax":1},"greet":{"spriteLine":4,"frameMax":4},)"
    R"("crawl":{"spriteLine":8,"frameMax":8},"climb":{"spriteLine":9,"frameMax":8},)"
    R"("jump":{"spriteLine":5,"frameMax":1},"fall":{"spriteLine":6,"frameMax":3},)"
    R"("drag":{"spriteLine":7,"frameMax":1}}}]})";

// Start of the log lines expected when a default file is created.
constexpr const char* kConfInfo = "[Pomi::app::conf][INFO]";

// Holds everything a call needs. Members are initialised in the order they are declared, so
// m_scratch has to stay above m_folder, whose path is built from it.
class DefaultFilesTest : public testing::Test {
protected:
    // Repeated calls within one test share the same registry and log, so a second call meets
    // whatever the first one left in them.
    Status ensure(const std::string& fileName) {
        return ensureDefaultFile(fileName, m_folder, m_stores, m_log.logger, m_standardOutput);
    }
    std::filesystem::path file(const std::string& name) const { return m_folder.filePath(name); }

    ScratchFolder m_scratch;
    // Not created yet, as on a first start.
    ConfigFolder m_folder{(m_scratch.path() / "config" / "Pomi").string()};
    FileStoreRegistry m_stores;
    test::LogCapture m_log;
    std::ostringstream m_standardOutput;
};

TEST_F(DefaultFilesTest, FirstStartWritesBothFilesByteForByte) {
    ASSERT_TRUE(ensure("settings.json"));
    ASSERT_TRUE(ensure("pets.json"));

    EXPECT_EQ(readBytes(file("settings.json")), kDefaultSettingsFile);
    EXPECT_EQ(readBytes(file("pets.json")), kDefaultPetsFile);
    // The whole list is compared, so an additional line or a different order fails too.
    EXPECT_EQ(m_log.lines(),
              (std::vector<std::string>{
                  std::string(kConfInfo) + " Create default config file: settings.json",
                  std::string(kConfInfo) + " Create default config file: pets.json"}));
    EXPECT_EQ(m_standardOutput.str(), "");
}

TEST_F(DefaultFilesTest, ASecondStartChangesNothing) {
    ASSERT_TRUE(ensure("settings.json"));
    // Content that differs from the default makes an unwanted rewrite visible; with the default
    // bytes it would go unnoticed.
    writeBytes(file("settings.json"), R"({"app":{"theme":"light"}})");
    ASSERT_TRUE(ensure("settings.json"));
    EXPECT_EQ(readBytes(file("settings.json")), R"({"app":{"theme":"light"}})");
    // The one line comes from the first call; the second adds nothing.
    EXPECT_EQ(m_log.lines().size(), 1u);
}

// The registry has already been used for pets.json here, and that must not keep the file from
// being written once it is gone from disk.
TEST_F(DefaultFilesTest, ADeletedFileIsWrittenAgain) {
    ASSERT_TRUE(ensure("pets.json"));
    std::filesystem::remove(file("pets.json"));
    ASSERT_TRUE(ensure("pets.json"));
    EXPECT_EQ(readBytes(file("pets.json")), kDefaultPetsFile);
}

// Content placed in settings.json before the call, with the name shown for the case.
struct ExistingCase {
    std::string name;
    std::string bytes;
};

class ExistingSettingsFileTest : public DefaultFilesTest,
                                 public testing::WithParamInterface<ExistingCase> {};

TEST_P(ExistingSettingsFileTest, IsLeftExactlyAsItIs) {
    writeBytes(file("settings.json"), GetParam().bytes);
    ASSERT_TRUE(ensure("settings.json"));
    EXPECT_EQ(readBytes(file("settings.json")), GetParam().bytes);
    EXPECT_TRUE(m_log.lines().empty());
}

// Being there is enough, whatever the content: an empty file is not filled, cut-off JSON is not
// repaired, missing keys are not added and spacing is not normalised.
INSTANTIATE_TEST_SUITE_P(Contents, ExistingSettingsFileTest,
                         testing::Values(ExistingCase{"Empty", ""},
                                         ExistingCase{"Damaged", R"({"app":{"the)"},
                                         ExistingCase{"LacksKeys", R"({"app":{"language":"de"}})"},
                                         ExistingCase{"Spaced", "{ \"app\" : { } }\n"}),
                         [](const testing::TestParamInfo<ExistingCase>& info) {
                             // GoogleTest builds the test name from this, so it may hold only
                             // letters, digits and underscores and must be unique.
                             return info.param.name;
                         });

// A directory at the path counts as existing, so the call succeeds without writing into it or
// replacing it.
TEST_F(DefaultFilesTest, AFolderNamedLikeTheFileIsLeftAlone) {
    std::filesystem::create_directories(file("settings.json"));
    ASSERT_TRUE(ensure("settings.json"));
    EXPECT_TRUE(std::filesystem::is_directory(file("settings.json")));
    EXPECT_TRUE(std::filesystem::is_empty(file("settings.json")));
    EXPECT_TRUE(m_log.lines().empty());
}

// Names without a default count as success, and not even the config folder is created for them.
TEST_F(DefaultFilesTest, OtherNamesWriteNothing) {
    ASSERT_TRUE(ensure("Pomi.log"));
    ASSERT_TRUE(ensure("other.json"));
    EXPECT_FALSE(std::filesystem::exists(m_folder.path()));
    EXPECT_TRUE(m_log.lines().empty());
}

TEST_F(DefaultFilesTest, AnUnwritableFolderFailsWithoutTheLogLine) {
    // A plain file at the folder's path keeps the folder from being created, without any change to
    // permissions.
    writeBytes(m_folder.path(), "a file where the folder should be");
    const Status status = ensure("settings.json");
    ASSERT_FALSE(status);
    // The error has to contain the full path of the file that could not be written.
    EXPECT_NE(status.error().find(file("settings.json").string()), std::string::npos)
        << status.error();
    EXPECT_TRUE(m_log.lines().empty());
}

TEST_F(DefaultFilesTest, AFailedInsertGoesToStandardOutput) {
#ifdef _WIN32
    // The skip returns from the test, so nothing below it runs there.
    GTEST_SKIP() << "Windows makes symbolic links only for administrators";
#endif
    // A link to itself has no readable metadata and cannot be loaded into a store.
    std::filesystem::create_directories(m_folder.path());
    // A relative target is resolved from the link's own folder, so this link leads back to itself.
    // The folder is created first because create_symlink does not make parent directories.
    std::filesystem::create_symlink("settings.json", file("settings.json"));

    EXPECT_FALSE(ensure("settings.json"));
    // rfind with position 0 can match only at the very start, so this tests the prefix and leaves
    // the rest of the message open.
    EXPECT_EQ(m_standardOutput.str().rfind("Error inserting into store: ", 0), 0u)
        << m_standardOutput.str();
    EXPECT_EQ(m_standardOutput.str().back(), '\n');
    EXPECT_TRUE(m_log.lines().empty());
}

}  // namespace
}  // namespace pomi::app::conf
