/*
 * Checks the display scale read from the text of the X resources, one "name: value" per line.
 * Whatever gives no usable value ends at a scale of 1.0.
 */
#include "platform/x11/XftDpi.h"

#include <gtest/gtest.h>

namespace pomi::platform::x11 {
namespace {

struct ScaleCase {
    const char* name;
    const char* resources;
    double expectedScale;
};

class XftDpiTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(XftDpiTest, scaleIsXftDpiOver96) {
    EXPECT_DOUBLE_EQ(scaleFromResources(GetParam().resources), GetParam().expectedScale);
}

// 144 / 96 is 1.5 and 108 / 96 is 1.125. The name must match from the start of the line, and the
// whole value must be a number above zero, so "144px" counts as no value instead of 144.
INSTANTIATE_TEST_SUITE_P(
    Resources, XftDpiTest,
    ::testing::Values(
        ScaleCase{"none", "", 1.0}, ScaleCase{"alone", "Xft.dpi:\t144\n", 1.5},
        ScaleCase{"amongOthers",
                  "Xcursor.size:\t24\nXft.antialias:\t1\nXft.dpi:\t120\nXft.hinting:\t1\n", 1.25},
        ScaleCase{"lastLineWithoutNewline", "Xft.antialias:\t1\nXft.dpi:\t192", 2.0},
        ScaleCase{"spacesAroundTheValue", "Xft.dpi:   96.0  \n", 1.0},
        ScaleCase{"fractional", "Xft.dpi:\t108\n", 1.125},
        ScaleCase{"otherNameEndingInDpi", "Foo.Xft.dpi:\t200\n", 1.0},
        ScaleCase{"notANumber", "Xft.dpi:\tlarge\n", 1.0},
        ScaleCase{"trailingJunk", "Xft.dpi:\t144px\n", 1.0},
        ScaleCase{"zero", "Xft.dpi:\t0\n", 1.0}, ScaleCase{"negative", "Xft.dpi:\t-96\n", 1.0},
        ScaleCase{"lastDefinitionWins", "Xft.dpi:\t96\nXft.dpi:\t144\n", 1.5}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pomi::platform::x11
