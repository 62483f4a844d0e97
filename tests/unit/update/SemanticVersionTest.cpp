/*
 * Checks how version texts are parsed, ranked and rejected, using tables of rows that feed three
 * parameterised suites. Each row goes through SemanticVersion::parse, which yields either a
 * version or an error text. The ordering and equality suites parse two texts and compare the
 * results with the operators, while the rejection suite expects the error to quote its input. A
 * new case is one more row in the matching table.
 */
#include "app/update/SemanticVersion.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace pomi::update {
namespace {

// Shared by the ordering and the equality suite. In the equality suite `lower` and `higher` are
// just two spellings of the same rank.
struct VersionPair {
    const char* name;
    const char* lower;
    const char* higher;
};

// GoogleTest finds this overload through the namespace of the argument and prints the row's name
// in place of its raw bytes.
void PrintTo(const VersionPair& row, std::ostream* out) {
    *out << row.name;
}

class SemanticVersionOrder : public testing::TestWithParam<VersionPair> {};

// The rows pick pairs that a simpler comparison would get wrong. As text "0.9.1" would rank above
// "0.10.0", and 18446744073709551616 is one more than an unsigned 64-bit integer holds, so numbers
// can be compared neither as plain text nor as built-in integers.
TEST_P(SemanticVersionOrder, LowerRanksBelowHigher) {
    const auto lower = SemanticVersion::parse(GetParam().lower);
    const auto higher = SemanticVersion::parse(GetParam().higher);
    // The assertion ends the test here on a failed parse, before value() is asked for a version
    // that does not exist.
    ASSERT_TRUE(lower) << lower.error();
    ASSERT_TRUE(higher) << higher.error();
    // Both directions and inequality are checked, so a comparison that answers true whichever way
    // round it is asked does not pass.
    EXPECT_LT(lower.value(), higher.value());
    EXPECT_GT(higher.value(), lower.value());
    EXPECT_NE(lower.value(), higher.value());
}

// The chain 1.0.0-alpha < ... < 1.0.0 is the example order of semantic versioning.
INSTANTIATE_TEST_SUITE_P(
    Table, SemanticVersionOrder,
    testing::Values(VersionPair{"Major", "1.9.9", "2.0.0"}, VersionPair{"Minor", "2.0.9", "2.1.0"},
                    VersionPair{"Patch", "2.1.0", "2.1.1"},
                    VersionPair{"NumbersNotText", "0.9.1", "0.10.0"},
                    VersionPair{"NumbersBeyond64Bits", "18446744073709551615.0.0",
                                "18446744073709551616.0.0"},
                    VersionPair{"LongerNumberIsLarger", "9.0.0", "10000000000000000000000.0.0"},
                    VersionPair{"AlphaBelowAlphaOne", "1.0.0-alpha", "1.0.0-alpha.1"},
                    VersionPair{"NumericBelowAlphanumeric", "1.0.0-alpha.1", "1.0.0-alpha.beta"},
                    VersionPair{"AlphaBelowBeta", "1.0.0-alpha.beta", "1.0.0-beta"},
                    VersionPair{"FewerIdentifiersBelow", "1.0.0-beta", "1.0.0-beta.2"},
                    VersionPair{"PreReleaseNumbersAsNumbers", "1.0.0-beta.2", "1.0.0-beta.11"},
                    VersionPair{"BetaBelowRc", "1.0.0-beta.11", "1.0.0-rc.1"},
                    VersionPair{"PreReleaseBelowRelease", "1.0.0-rc.1", "1.0.0"},
                    VersionPair{"PreReleaseNumberBeyond64Bits", "1.0.0-99999999999999999999",
                                "1.0.0-100000000000000000000"},
                    VersionPair{"PreReleaseOfNextAboveRelease", "0.9.1", "0.9.2-alpha"},
                    VersionPair{"AsciiOrderOfText", "1.0.0-Beta", "1.0.0-alpha"},
                    VersionPair{"HyphenIdentifierIsText", "1.0.0-999", "1.0.0-9-9"}),
    [](const auto& info) { return std::string(info.param.name); });

class SemanticVersionEqual : public testing::TestWithParam<VersionPair> {};

TEST_P(SemanticVersionEqual, RankSame) {
    const auto a = SemanticVersion::parse(GetParam().lower);
    const auto b = SemanticVersion::parse(GetParam().higher);
    ASSERT_TRUE(a) << a.error();
    ASSERT_TRUE(b) << b.error();
    EXPECT_EQ(a.value(), b.value());
}

// Build metadata may have leading zeros, as in 1.0.0+001, whereas the pre-release 1.2.3-rc.01 is
// rejected further down. One leading v is dropped, two are an error.
INSTANTIATE_TEST_SUITE_P(
    Table, SemanticVersionEqual,
    testing::Values(VersionPair{"BuildMetadataIgnored", "1.0.0+build.1", "1.0.0+other"},
                    VersionPair{"BuildMetadataWithLeadingZeros", "1.0.0+001", "1.0.0"},
                    VersionPair{"BuildOnPreRelease", "1.0.0-rc.1+x.7", "1.0.0-rc.1"},
                    VersionPair{"LeadingV", "v0.9.1", "0.9.1"}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadVersion {
    const char* name;
    const char* text;
};

void PrintTo(const BadVersion& row, std::ostream* out) {
    *out << row.name;
}

class SemanticVersionInvalid : public testing::TestWithParam<BadVersion> {};

// For the row "1.2" the error must contain 1.2 with a double quote on both sides. Searching for
// the quotes too shows that the complete input is reported, not a part of it.
TEST_P(SemanticVersionInvalid, IsRejectedWithTheText) {
    const auto version = SemanticVersion::parse(GetParam().text);
    ASSERT_FALSE(version);
    EXPECT_NE(version.error().find("\"" + std::string(GetParam().text) + "\""), std::string::npos)
        << version.error();
}

// The rows break one rule at a time: the count and form of the three numbers, the prefix, the
// pre-release identifiers, then the build identifiers. Surrounding space is not trimmed, so "
// 1.2.3" fails.
INSTANTIATE_TEST_SUITE_P(
    Table, SemanticVersionInvalid,
    testing::Values(BadVersion{"Empty", ""}, BadVersion{"OnlyV", "v"}, BadVersion{"OneNumber", "1"},
                    BadVersion{"TwoNumbers", "1.2"}, BadVersion{"FourNumbers", "1.2.3.4"},
                    BadVersion{"EmptyNumber", "1..3"}, BadVersion{"LeadingZeroMajor", "01.2.3"},
                    BadVersion{"LeadingZeroPatch", "1.2.03"}, BadVersion{"Letters", "a.b.c"},
                    BadVersion{"Negative", "-1.2.3"}, BadVersion{"DoubleV", "vv1.2.3"},
                    BadVersion{"Spaces", " 1.2.3"}, BadVersion{"EmptyPreRelease", "1.2.3-"},
                    BadVersion{"EmptyPreReleaseIdentifier", "1.2.3-a..b"},
                    BadVersion{"LeadingZeroPreReleaseNumber", "1.2.3-rc.01"},
                    BadVersion{"BadCharacter", "1.2.3-rc_1"}, BadVersion{"EmptyBuild", "1.2.3+"},
                    BadVersion{"EmptyBuildIdentifier", "1.2.3+a..b"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pomi::update
