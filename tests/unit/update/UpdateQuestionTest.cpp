/*
 * Pins the wording of the question that offers an update. Each row supplies release notes, or
 * none, and the test compares the complete request that updateQuestion builds: title, text and
 * buttons. The comparison is exact, so a change of spacing or line breaks fails here.
 */
#include "app/update/UpdateQuestion.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace pomi::update {
namespace {

// `notes` tells absent notes (nullopt) from notes that are present but empty.
struct QuestionCase {
    const char* name;
    std::optional<std::string> notes;
    const char* expectedText;
};

void PrintTo(const QuestionCase& row, std::ostream* out) {
    *out << row.name;
}

class UpdateQuestionText : public testing::TestWithParam<QuestionCase> {};

TEST_P(UpdateQuestionText, IsAYesNoQuestionWithTheExactTexts) {
    // The new version comes before the installed one. Swapping them would still compile, but the
    // text would then offer 0.9.1 to a user of 1.0.0.
    const app::MessageRequest request = updateQuestion("Pomi", "1.0.0", "0.9.1", GetParam().notes);
    // The space after the exclamation mark is part of the expected title.
    EXPECT_EQ(request.title, "A new version of Pomi is available! ");
    EXPECT_EQ(request.text, GetParam().expectedText);
    EXPECT_EQ(request.buttons, app::MessageButtons::YesNo);
}

// Absent and empty notes give the same text, which ends right after "Release Notes:" without a
// line break.
INSTANTIATE_TEST_SUITE_P(
    Table, UpdateQuestionText,
    testing::Values(QuestionCase{"WithNotes", "Naps are shorter.\nNew walk.",
                                 "Pomi 1.0.0 is now available -- you have 0.9.1.\n\n"
                                 "Would you like to install it now?\n\n"
                                 "Release Notes:\nNaps are shorter.\nNew walk."},
                    QuestionCase{"WithoutNotes", std::nullopt,
                                 "Pomi 1.0.0 is now available -- you have 0.9.1.\n\n"
                                 "Would you like to install it now?\n\nRelease Notes:"},
                    QuestionCase{"EmptyNotes", "",
                                 "Pomi 1.0.0 is now available -- you have 0.9.1.\n\n"
                                 "Would you like to install it now?\n\nRelease Notes:"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pomi::update
