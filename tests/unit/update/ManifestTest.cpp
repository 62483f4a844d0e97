/*
 * Feeds JSON texts to the manifest parser and checks the fields it returns or the error it
 * reports. Two tests cover where the address and signature come from: the entry for the platform,
 * or the top level when there are no platforms. A table then covers malformed manifests, and a
 * last test covers excessive nesting. The parser gets the platform name as an argument, so the
 * results do not depend on the machine running the tests.
 */
#include "app/update/Manifest.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace pomi::update {
namespace {

// The valid manifest, the EntryWithoutSignature row and the error expected by
// NoEntryForThisPlatform spell this name out, so they must change with it.
constexpr const char* kPlatform = "linux-x86_64";

TEST(Manifest, ReadsThePlatformEntryBeforeTheTopLevel) {
    // Each place carries its own address and signature, so taking either from the top level or
    // from the Windows entry shows up as a wrong value.
    const auto manifest = parseManifest(R"({
        "version": "1.0.0", "notes": "Faster naps", "pub_date": "2024-05-01T09:03:07Z",
        "url": "https://top.example/pkg", "signature": "top",
        "platforms": {
            "windows-x86_64": {"url": "https://dl.example/Pomi.msi", "signature": "win"},
            "linux-x86_64": {"url": "https://dl.example/Pomi.AppImage", "signature": "lin"}}})",
                                        kPlatform);
    ASSERT_TRUE(manifest) << manifest.error();
    EXPECT_EQ(manifest.value().version, "1.0.0");
    EXPECT_EQ(manifest.value().notes, "Faster naps");
    EXPECT_EQ(manifest.value().pubDate, "2024-05-01T09:03:07Z");
    EXPECT_EQ(manifest.value().url, "https://dl.example/Pomi.AppImage");
    EXPECT_EQ(manifest.value().signature, "lin");
}

TEST(Manifest, WithoutPlatformsUsesTheTopLevelAndOptionalFieldsMayBeAbsent) {
    const auto manifest = parseManifest(
        R"({"version": "1.0.0", "url": "https://dl.example/pkg", "signature": "sig"})", kPlatform);
    ASSERT_TRUE(manifest) << manifest.error();
    EXPECT_EQ(manifest.value().url, "https://dl.example/pkg");
    EXPECT_EQ(manifest.value().signature, "sig");
    // Missing optional fields must come back as absent, which is a success and not an error.
    EXPECT_FALSE(manifest.value().notes);
    EXPECT_FALSE(manifest.value().pubDate);
}

struct BadManifest {
    const char* name;
    const char* body;
    // For field errors the fragment includes the quotation marks, so the message must quote the
    // field's name and not merely contain the word.
    const char* error;  // part of the expected message
};

void PrintTo(const BadManifest& row, std::ostream* out) {
    *out << row.name;
}

class ManifestRejected : public testing::TestWithParam<BadManifest> {};

TEST_P(ManifestRejected, NamesWhatIsWrong) {
    const auto manifest = parseManifest(GetParam().body, kPlatform);
    // Stops here if the manifest was accepted, since there is then no error to read.
    ASSERT_FALSE(manifest);
    EXPECT_NE(manifest.error().find(GetParam().error), std::string::npos) << manifest.error();
}

// Apart from the texts that are no JSON object, each row has one fault, so the message can be tied
// to it. 1e999 is beyond the largest double, about 1.8e308, and makes the whole text unreadable
// although "size" is no field these tests look at. NoEntryForThisPlatform has a usable address and
// signature at the top level and must still fail.
INSTANTIATE_TEST_SUITE_P(
    Table, ManifestRejected,
    testing::Values(
        BadManifest{"NotJson", "<html>Not found</html>", "not a JSON object"},
        BadManifest{"Empty", "", "not a JSON object"},
        BadManifest{"Array", R"(["1.0.0"])", "not a JSON object"},
        BadManifest{"NoVersion", R"({"url": "u", "signature": "s"})", "\"version\""},
        BadManifest{"VersionNotText", R"({"version": 1, "url": "u", "signature": "s"})",
                    "\"version\""},
        BadManifest{"NoUrl", R"({"version": "1.0.0", "signature": "s"})", "\"url\""},
        BadManifest{"NoSignature", R"({"version": "1.0.0", "url": "u"})", "\"signature\""},
        BadManifest{"NumberTooLargeForADouble",
                    R"({"version": "1.0.0", "url": "u", "signature": "s", "size": 1e999})",
                    "not a JSON object"},
        BadManifest{"NotesNotText",
                    R"({"version": "1.0.0", "url": "u", "signature": "s", "notes": 3})",
                    "\"notes\""},
        BadManifest{"PlatformsNotObject",
                    R"({"version": "1.0.0", "url": "u", "signature": "s", "platforms": []})",
                    "\"platforms\""},
        // The top-level fields stand in only when there is no platforms object at all.
        BadManifest{"NoEntryForThisPlatform",
                    R"({"version": "1.0.0", "url": "u", "signature": "s",
                        "platforms": {"windows-x86_64": {"url": "u", "signature": "s"}}})",
                    "\"linux-x86_64\""},
        BadManifest{"EntryWithoutSignature",
                    R"({"version": "1.0.0", "platforms": {"linux-x86_64": {"url": "u"}}})",
                    "\"signature\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Manifest, NestedTooDeepIsRefusedBeforeItIsRead) {
    // The object plus 300 arrays makes 301 levels, over the limit of 256. Brackets are balanced
    // and the required fields are present, so depth is the only reason to refuse.
    const std::string body = R"({"version": "1.0.0", "url": "u", "signature": "s", "extra": )" +
                             std::string(300, '[') + std::string(300, ']') + "}";
    const auto manifest = parseManifest(body, kPlatform);
    ASSERT_FALSE(manifest);
    EXPECT_NE(manifest.error().find("nested deeper than 256 levels"), std::string::npos)
        << manifest.error();
}

}  // namespace
}  // namespace pomi::update
