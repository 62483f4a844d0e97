/*
 * Checks that readHostSettings takes four values from the "app" object of settings.json and puts a
 * fallback in place of each one it cannot use. Two kinds of trouble are kept apart. A file that
 * cannot be read or parsed gives all the fallbacks and one error line, while a missing or wrongly
 * typed value in valid JSON falls back without a word. A table of file contents covers most of
 * this, and the remaining tests cover unreadable paths and repeated reads.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "LogCapture.h"
#include "ScratchFolder.h"
#include "app/conf/HostSettings.h"

namespace pomi::app::conf {
namespace {

// The members are theme, language, allowPetAboveTaskbar and allowPetInteraction, in that order, as
// the "AllFour" case shows.
const HostSettings kFallbacks{"dark", "en", false, true};

// {"app": followed by arrays nested so that the whole text is `depth` levels deep.
std::string appNested(std::size_t depth) {
    // The outer object is one level and the arrays make up the rest: 256 gives 255 arrays. The
    // depth must be at least 2; 1 leaves no value after the colon, and 0 would wrap around in the
    // unsigned subtraction.
    return R"({"app":)" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
}
constexpr const char* kErrorLinePrefix =
    "[Pomi::app::conf][ERROR] "
    "Error reading settings.json: ";

struct ReadCase {
    std::string name;
    std::string file;
    HostSettings expected;
    // When false, the log must stay empty and errorPart is not looked at.
    bool errorLine;
    std::string errorPart;  // part of the error line's text
};

class ReadHostSettingsTest : public testing::TestWithParam<ReadCase> {
protected:
    ScratchFolder m_scratch;
    ConfigFolder m_folder{m_scratch.path().string()};
    test::LogCapture m_log;
};

TEST_P(ReadHostSettingsTest, ReadsOrFallsBack) {
    const ReadCase& c = GetParam();
    const std::filesystem::path path = m_folder.filePath("settings.json");
    writeBytes(path, c.file);

    EXPECT_EQ(readHostSettings(m_folder, m_log.logger), c.expected);

    if (c.errorLine) {
        // An assertion that stops the test, because the checks below index the first line.
        ASSERT_EQ(m_log.lines().size(), 1u);
        EXPECT_EQ(m_log.lines()[0].rfind(kErrorLinePrefix, 0), 0u) << m_log.lines()[0];
        EXPECT_NE(m_log.lines()[0].find(c.errorPart), std::string::npos) << m_log.lines()[0];
    } else {
        EXPECT_TRUE(m_log.lines().empty());
    }
    // Checked for each case, so that neither falling back nor a parse error leads to a repaired or
    // reformatted file.
    EXPECT_EQ(readBytes(path), c.file) << "reading must never write";
}

// Wrong types are handled value by value: the text "true" is no boolean and falls back, while the
// valid false beside it is kept. A parse error costs everything, so in "NumberTooLargeForADouble"
// the good theme "light" is lost as well. At 256 levels the text still parses, and the fallbacks
// come silently from "app" being an array; level 257 turns the same shape into an error.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadHostSettingsTest,
    testing::Values(
        ReadCase{"AllFour",
                 R"({"app":{"theme":"light","language":"de","allowPetAboveTaskbar":true,)"
                 R"("allowPetInteraction":false,"petScale":2}})",
                 {"light", "de", true, false},
                 false,
                 ""},
        ReadCase{"CapitalDarkIsKeptAsWritten",
                 R"({"app":{"theme":"Dark"}})",
                 {"Dark", "en", false, true},
                 false,
                 ""},
        ReadCase{"MissingThemeSilently",
                 R"({"app":{"language":"fr"}})",
                 {"dark", "fr", false, true},
                 false,
                 ""},
        ReadCase{"WrongTypesFallBackOneByOne",
                 R"({"app":{"theme":5,"language":null,"allowPetAboveTaskbar":"true",)"
                 R"("allowPetInteraction":false}})",
                 {"dark", "en", false, false},
                 false,
                 ""},
        ReadCase{"FalseIsAValue",
                 R"({"app":{"allowPetInteraction":false}})",
                 {"dark", "en", false, false},
                 false,
                 ""},
        ReadCase{"SpacedJson",
                 "{\n  \"app\": { \"theme\": \"light\" }\n}\n",
                 {"light", "en", false, true},
                 false,
                 ""},
        ReadCase{"NoAppMember", R"({"theme":"light"})", kFallbacks, false, ""},
        ReadCase{"AppNotAnObject", R"({"app":[1]})", kFallbacks, false, ""},
        ReadCase{"NotAnObject", R"("light")", kFallbacks, false, ""},
        ReadCase{"Empty", "", kFallbacks, true, "parse error"},
        ReadCase{"Damaged", R"({"app":{"theme":"light")", kFallbacks, true, "parse error"},
        ReadCase{"NumberTooLargeForADouble", R"({"app":{"theme":"light","petScale":1e999}})",
                 kFallbacks, true, "number overflow"},
        ReadCase{"NestedAtTheLimit", appNested(256), kFallbacks, false, ""},
        ReadCase{"NestedBeyondTheLimit", appNested(257), kFallbacks, true,
                 "nested deeper than 256 levels"},
        ReadCase{"NestedFarBeyondTheLimit", appNested(100000), kFallbacks, true,
                 "nested deeper than 256 levels"}),
    [](const testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

class ReadHostSettingsFileTest : public testing::Test {
protected:
    ScratchFolder m_scratch;
    ConfigFolder m_folder{m_scratch.path().string()};
    test::LogCapture m_log;
};

// A missing settings file is logged as an error here, although FileStore treats a missing file as
// empty.
TEST(HostSettingsReadErrorTest, UnreadablePathsLogTheReadError) {
    struct Case {
        const char* name;
        void (*prepare)(const std::filesystem::path& settings);
    };
    // The lambdas capture nothing, so they convert to the plain function pointer in Case.
    const Case cases[] = {
        {"missing", [](const std::filesystem::path&) {}},
        {"folder",
         [](const std::filesystem::path& settings) {
             std::filesystem::create_directories(settings);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder and a new log for each case keep the expected count at exactly one line.
        ScratchFolder scratch;
        const ConfigFolder folder(scratch.path().string());
        c.prepare(folder.filePath("settings.json"));
        test::LogCapture log;

        EXPECT_EQ(readHostSettings(folder, log.logger), kFallbacks);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].rfind(kErrorLinePrefix, 0), 0u) << log.lines()[0];
        EXPECT_NE(log.lines()[0].find(folder.fileText("settings.json")), std::string::npos)
            << log.lines()[0];
    }
}

TEST_F(ReadHostSettingsFileTest, ReadsTheFileAnewEachTime) {
    const std::filesystem::path path = m_folder.filePath("settings.json");
    writeBytes(path, R"({"app":{"theme":"light"}})");
    EXPECT_EQ(readHostSettings(m_folder, m_log.logger).theme, "light");
    // The same ConfigFolder is used again, so a value cached from the first read would show up as
    // "light".
    writeBytes(path, R"({"app":{"theme":"dark"}})");
    EXPECT_EQ(readHostSettings(m_folder, m_log.logger).theme, "dark");
}

}  // namespace
}  // namespace pomi::app::conf
