/*
 * Checks how a log file is opened and written, on real files in a temporary folder. Opening
 * creates missing folders, starts over when the existing file is larger than 40000 bytes and
 * otherwise appends; a failure comes back as a value with a message. Each test works in a folder
 * of its own, which is removed afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "app/log/LogFile.h"

namespace pomi::log {
namespace {

class LogFileTest : public testing::Test {
protected:
    ~LogFileTest() override {
        // The overload with an error code does not throw on a failed removal, and an exception
        // leaving a destructor would end the test program.
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    void writeExisting(std::size_t bytes) {
        std::filesystem::create_directories(m_path.parent_path());
        // The temporary stream closes at the end of this statement, so the size read next includes
        // all the bytes. A failed ASSERT leaves only this function, which is why callers wrap the
        // call in ASSERT_NO_FATAL_FAILURE.
        std::ofstream(m_path, std::ios::binary) << std::string(bytes, 'x');
        ASSERT_EQ(std::filesystem::file_size(m_path), bytes);
    }
    std::string contents() const {
        std::ifstream file(m_path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    static std::filesystem::path uniqueFolder() {
        std::random_device seed;
        return std::filesystem::temp_directory_path() /
               ("pomi-log-test-" + std::to_string(seed()) + std::to_string(seed()));
    }

    // Must stay above m_path, which is built from it.
    std::filesystem::path m_folder = uniqueFolder();
    std::filesystem::path m_path = m_folder / "Pomi" / "Pomi.log";
};

TEST_F(LogFileTest, AFileOverTheLimitIsReplaced) {
    ASSERT_NO_FATAL_FAILURE(writeExisting(40001));
    {
        auto file = LogFile::open(m_path);
        ASSERT_TRUE(file) << file.error();
        // The file adds the newline but not the level; the line is expected to be formatted
        // already.
        file.value()->write(Level::Info, "first line");
    }
    EXPECT_EQ(contents(), "first line\n");
}

TEST_F(LogFileTest, AFileAtTheLimitIsAppendedTo) {
    ASSERT_NO_FATAL_FAILURE(writeExisting(40000));
    {
        auto file = LogFile::open(m_path);
        ASSERT_TRUE(file) << file.error();
        file.value()->write(Level::Info, "next");
    }
    const std::string text = contents();
    // Compared piecewise: a failure message with 40000 characters helps nobody.
    EXPECT_EQ(text.size(), 40005u);
    // The first character other than x sits right after the old 40000 bytes, so the old content is
    // intact.
    EXPECT_EQ(text.find_first_not_of('x'), 40000u);
    EXPECT_EQ(text.substr(40000), "next\n");
}

TEST_F(LogFileTest, CreatesTheFolderAndWritesWholeLinesAtOnce) {
    auto file = LogFile::open(m_path);
    ASSERT_TRUE(file) << file.error();
    file.value()->write(Level::Error, "one");
    // Flushed per line, so a crash right after a record keeps it.
    EXPECT_EQ(contents(), "one\n");
    file.value()->write(Level::Trace, "two");
    EXPECT_EQ(contents(), "one\ntwo\n");
}

TEST_F(LogFileTest, AFolderInThePlaceOfTheFileIsAFailureNamingIt) {
    // Creates a directory at the log file's own path, so opening it for writing cannot work.
    std::filesystem::create_directories(m_path);
    const auto file = LogFile::open(m_path);
    ASSERT_FALSE(file);
    EXPECT_NE(file.error().find(m_path.string()), std::string::npos) << file.error();
}

}  // namespace
}  // namespace pomi::log
