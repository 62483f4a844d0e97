/*
 * Runs checkTrustedComment over a table of comments while the offered version and package name
 * stay fixed. A row is either accepted or must be refused with an error that contains the row's
 * text; acceptance needs both the version and the file name to match.
 */
#include "app/update/TrustedComment.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace pomi::update {
namespace {

struct CommentCase {
    const char* name;
    const char* comment;
    const char* refusal;  // nullptr: accepted; else a part of the reason
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in place of its raw
// bytes.
void PrintTo(const CommentCase& row, std::ostream* out) {
    *out << row.name;
}

class TrustedCommentTable : public testing::TestWithParam<CommentCase> {};

// Offered: 1.0.0 in Pomi_1.0.0_amd64.deb.
TEST_P(TrustedCommentTable, MustNameTheOfferedVersionAndTheFile) {
    const Status status = checkTrustedComment(GetParam().comment, "1.0.0", "Pomi_1.0.0_amd64.deb");
    if (GetParam().refusal == nullptr) {
        EXPECT_TRUE(status) << status.error();
    } else {
        // Stops here if the comment was accepted, since there is then no reason to search.
        ASSERT_FALSE(status);
        EXPECT_NE(status.error().find(GetParam().refusal), std::string::npos) << status.error();
    }
}

// A version inside a file name does not count: "file:Pomi_1.0.0_amd64.deb" without a version field
// is refused for naming no version, and Pomi_0.8.0_amd64.deb beside 1.0.0 is refused for the
// package, not the version.
INSTANTIATE_TEST_SUITE_P(
    Table, TrustedCommentTable,
    testing::Values(
        CommentCase{"VersionAndFile", "Pomi 1.0.0 Pomi_1.0.0_amd64.deb", nullptr},
        CommentCase{"NamedFieldsBesideMinisignsOwn",
                    "timestamp:1767225600\tfile:Pomi_1.0.0_amd64.deb\tversion:v1.0.0", nullptr},
        CommentCase{"OlderVersion", "Pomi 0.8.0 Pomi_1.0.0_amd64.deb",
                    "names version 0.8.0, not the offered 1.0.0"},
        CommentCase{"PreReleaseOfTheOffered", "Pomi 1.0.0-rc.1 Pomi_1.0.0_amd64.deb",
                    "names version 1.0.0-rc.1"},
        CommentCase{"AnotherVersionBesideTheOffered",
                    "Pomi 1.0.0 replaces 0.8.0 Pomi_1.0.0_amd64.deb", "names version 0.8.0"},
        CommentCase{"MinisignsOwnNamesNoVersion",
                    "timestamp:1767225600\tfile:Pomi_1.0.0_amd64.deb\thashed", "names no version"},
        CommentCase{"AnotherFile", "Pomi 1.0.0 Pomi_0.8.0_amd64.deb",
                    "does not name the package Pomi_1.0.0_amd64.deb"},
        CommentCase{"FileNameOnlyInsideAWord", "Pomi 1.0.0 old-Pomi_1.0.0_amd64.deb.bak",
                    "does not name the package"},
        CommentCase{"Empty", "", "names no version"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pomi::update
