/*
 * Checks the page's rules that need no host: the text for a multiplier, the slider arithmetic, the
 * choice of preview image, the selected pet and the rows of the monitor list. Each is called with
 * plain values and judged by its result, so no replies or call order are involved. The cases
 * concentrate on the edges, such as values outside a slider's range, names that match nothing,
 * pets without frames and monitors without an entry.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/BuiltInPets.h"
#include "engine/PetDefinition.h"
#include "settings/page/MonitorRows.h"
#include "settings/page/PreviewFrame.h"
#include "settings/page/SelectedPet.h"
#include "settings/page/SliderSteps.h"
#include "settings/page/ValueText.h"

namespace pomi::settings {
namespace {

using Json = nlohmann::ordered_json;

struct TextCase {
    const char* name;
    double value;
    const char* text;
};

class MultiplierTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(MultiplierTextTest, ShowsTwoDecimalsWithoutATrailingPointZeroZero) {
    EXPECT_EQ(multiplierText(GetParam().value), GetParam().text);
}

// The decimals go only when both are zero: 1 gives "1x", while 1.1 keeps its zero as "1.10x".
// 0.125001 lies just above the halfway point, so its result does not depend on how an exact tie is
// rounded.
INSTANTIATE_TEST_SUITE_P(
    Cases, MultiplierTextTest,
    ::testing::Values(TextCase{"OnePlace", 0.6, "0.60x"}, TextCase{"Whole", 1, "1x"},
                      TextCase{"TwoPlaces", 1.25, "1.25x"}, TextCase{"WholeAboveOne", 3, "3x"},
                      TextCase{"TenthsKeepTheirZero", 1.1, "1.10x"},
                      TextCase{"SumOfStepsRoundsToTwoPlaces", 0.5 + 0.1 + 0.1, "0.70x"},
                      TextCase{"QuarterStep", 0.25, "0.25x"},
                      TextCase{"RoundsHalfwayUp", 0.125001, "0.13x"}),
    [](const auto& info) { return info.param.name; });

TEST(SliderStepsTest, TrackBoundaryAtBothEndsAndBeyond) {
    EXPECT_DOUBLE_EQ(kPetScaleSteps.fraction(0.5), 0);
    EXPECT_DOUBLE_EQ(kPetScaleSteps.fraction(3), 1);
    // The scale runs from 0.5 to 3, so 1.75 is 1.25 of 2.5 along the track, which is one half.
    EXPECT_DOUBLE_EQ(kPetScaleSteps.fraction(1.75), 0.5);
    EXPECT_DOUBLE_EQ(kPetScaleSteps.fraction(0.1), 0)
        << "a value below the minimum sits at the left end";
    EXPECT_DOUBLE_EQ(kPetScaleSteps.fraction(7), 1)
        << "a value above the maximum sits at the right end";
    EXPECT_DOUBLE_EQ(kWalkSpeedSteps.fraction(0.25), 0);
    EXPECT_DOUBLE_EQ(kWalkSpeedSteps.fraction(3), 1);
}

TEST(SliderStepsTest, StepValuesAreExactDecimals) {
    // This counts the gaps, not the values: 2.5 / 0.1 gives 25 steps, so valid indexes run from 0
    // to 25. For the walk speed, 2.75 / 0.05 gives 55.
    EXPECT_EQ(kPetScaleSteps.stepCount(), 25);
    EXPECT_EQ(kWalkSpeedSteps.stepCount(), 55);
    // The printed text is compared because it reveals rounding errors: 0.5 plus two steps must
    // print as 0.7, not as a long decimal close to it.
    EXPECT_EQ(Json(kPetScaleSteps.valueAt(2)).dump(), "0.7");
    EXPECT_EQ(Json(kPetScaleSteps.valueAt(7)).dump(), "1.2");
    EXPECT_EQ(Json(kWalkSpeedSteps.valueAt(15)).dump(), "1.0");
    EXPECT_EQ(Json(kWalkSpeedSteps.valueAt(16)).dump(), "1.05");
    // An index outside the range is held at the nearer end instead of extending the scale.
    EXPECT_DOUBLE_EQ(kPetScaleSteps.valueAt(-4), 0.5);
    EXPECT_DOUBLE_EQ(kPetScaleSteps.valueAt(99), 3);
}

TEST(SliderStepsTest, NearestStepOfAValueAndOfATrackPosition) {
    EXPECT_EQ(kPetScaleSteps.nearestIndex(0.6), 1);
    // 0.64 lies 1.4 steps above the minimum and rounds to 1; 0.66 lies 1.6 steps above it and
    // rounds to 2.
    EXPECT_EQ(kPetScaleSteps.nearestIndex(0.64), 1);
    EXPECT_EQ(kPetScaleSteps.nearestIndex(0.66), 2);
    EXPECT_EQ(kPetScaleSteps.nearestIndex(-3), 0);
    EXPECT_EQ(kPetScaleSteps.nearestIndex(12), 25);
    // Comparisons with NaN are false, so a plain range check would let it through; it has to end
    // at index 0 all the same.
    EXPECT_EQ(kPetScaleSteps.nearestIndex(std::nan("")), 0);
    EXPECT_EQ(kPetScaleSteps.indexAtFraction(0), 0);
    EXPECT_EQ(kPetScaleSteps.indexAtFraction(1), 25);
    EXPECT_EQ(kPetScaleSteps.indexAtFraction(-0.5), 0);
    EXPECT_EQ(kPetScaleSteps.indexAtFraction(1.5), 25);
    EXPECT_EQ(kPetScaleSteps.indexAtFraction(0.5), 13);  // 1.75 -> 12.5 steps, rounds up
}

// The pet is given as JSON text. No frame means that there is nothing to show, which differs from
// an empty path.
struct PreviewCase {
    const char* name;
    const char* pet;
    std::optional<std::string> frame;
};

class PreviewFrameTest : public ::testing::TestWithParam<PreviewCase> {};

TEST_P(PreviewFrameTest, ChoosesTheFrameThatStandsForThePet) {
    EXPECT_EQ(previewFrame(engine::PetDefinition::fromJson(Json::parse(GetParam().pet))),
              GetParam().frame);
}

// The state is chosen first, in the order stand, sit, idle, then the first one recorded. Only then
// are its frames looked at, so a stand without frames falls back to the sheet even when walk has
// some. Record order needs a JSON type that keeps insertion order; a sorted one would put fall
// before walk.
INSTANTIATE_TEST_SUITE_P(
    Cases, PreviewFrameTest,
    ::testing::Values(
        PreviewCase{
            "StandBeforeSitAndIdle",
            R"({"states":{"idle":{"frames":["i.png"]},"sit":{"frames":["s.png"]},"stand":{"frames":["a.png","b.png"]}}})",
            "a.png"},
        PreviewCase{"SitBeforeIdle",
                    R"({"states":{"idle":{"frames":["i.png"]},"sit":{"frames":["s.png"]}}})",
                    "s.png"},
        PreviewCase{"IdleBeforeOthers",
                    R"({"states":{"walk":{"frames":["w.png"]},"idle":{"frames":["i.png"]}}})",
                    "i.png"},
        PreviewCase{"FirstStateInRecordOrder",
                    R"({"states":{"walk":{"frames":["w.png"]},"fall":{"frames":["f.png"]}}})",
                    "w.png"},
        PreviewCase{
            "ChosenStateWithoutFramesFallsToSheet",
            R"({"imageSrc":"sheet.png","states":{"stand":{"spriteLine":1,"frameMax":4},"walk":{"frames":["w.png"]}}})",
            "sheet.png"},
        PreviewCase{"ChosenStateWithEmptyFramesFallsToSheet",
                    R"({"imageSrc":"sheet.png","states":{"stand":{"frames":[]}}})", "sheet.png"},
        PreviewCase{"NoStatesUsesSheet", R"({"imageSrc":"sheet.png"})", "sheet.png"},
        PreviewCase{"NothingToShow", R"({"states":{"stand":{"spriteLine":1}}})", std::nullopt},
        PreviewCase{"PathUnchanged",
                    R"({"type":"custom","states":{"stand":{"frames":["C:\\pets\\a b.png"]}}})",
                    "C:\\pets\\a b.png"}),
    [](const auto& info) { return info.param.name; });

TEST(PreviewFrameTest, BuiltInPomiShowsItsFirstStandingFrame) {
    // The optional result is compared directly with a text, so having no frame would fail as well.
    EXPECT_EQ(previewFrame(engine::builtInPets().front()), "/media/Pomi/sit/frame_00.png");
}

TEST(SelectedPetTest, NamedPetElseFirstElseNone) {
    std::vector<engine::PetDefinition> pets(2);
    pets[0].name = "Pomi";
    pets[1].name = "Mochi";
    // The result points into the list passed in, so addresses are compared. It is valid only as
    // long as that list is neither destroyed nor reallocated.
    EXPECT_EQ(selectedPet(pets, "Mochi"), &pets[1]);
    EXPECT_EQ(selectedPet(pets, "Nobody"), &pets[0])
        << "an unknown selectedPetName shows the first pet";
    EXPECT_EQ(selectedPet(pets, ""), &pets[0]);
    // An empty list has no first pet to fall back on, so callers must expect null.
    EXPECT_EQ(selectedPet({}, "Pomi"), nullptr);
}

// Sets only the four fields that these tests vary; the others keep their defaults.
engine::DesktopMonitor monitor(std::string label, bool primary, double width, double height) {
    engine::DesktopMonitor m;
    m.label = std::move(label);
    m.is_primary = primary;
    m.width = width;
    m.height = height;
    return m;
}

TEST(MonitorRowsTest, NoMonitorsNoRows) {
    // Rows come from the monitors alone: a stored speed for main does not create one.
    EXPECT_TRUE(monitorRows({}, {{"main", 2}}).empty());
}

TEST(MonitorRowsTest, OneMonitorWithoutEntryWalksAtOne) {
    engine::VirtualDesktop desktop;
    desktop.monitors = {monitor("main", true, 1920, 1080)};
    // The only stored speed belongs to another monitor, so main gets the default of 1.
    const auto rows = monitorRows(desktop, {{"overlay_3", 2.5}});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].title, "main");
    EXPECT_EQ(rows[0].detail, "Primary");
    EXPECT_EQ(rows[0].walkSpeed, 1);
}

TEST(MonitorRowsTest, TwoMonitorsInCacheOrderWithRoundedSizeAndNumberedWhenUnlabelled) {
    engine::VirtualDesktop desktop;
    // The first monitor has no label, so its title comes from its position counted from one, and
    // its speed is looked up under the empty label. 1535.6 by 864.4 is rounded to 1536x864. The
    // primary monitor shows "Primary" in place of its size.
    desktop.monitors = {monitor("", false, 1535.6, 864.4), monitor("main", true, 1280, 720)};
    const auto rows = monitorRows(desktop, {{"", 0.5}, {"main", 1.75}});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].title, "Monitor 1");
    EXPECT_EQ(rows[0].detail, "1536x864");
    EXPECT_EQ(rows[0].walkSpeed, 0.5);
    EXPECT_EQ(rows[1].title, "main");
    EXPECT_EQ(rows[1].detail, "Primary");
    EXPECT_EQ(rows[1].walkSpeed, 1.75);
}

TEST(MonitorRowsTest, ChangingOneEntryKeepsTheOthersIncludingMonitorsThatAreGone) {
    const WalkSpeedMultipliers before{{"gone_7", 0.3}, {"main", 1.5}};
    EXPECT_EQ(withWalkSpeed(before, "overlay_0", 2),
              (WalkSpeedMultipliers{{"gone_7", 0.3}, {"main", 1.5}, {"overlay_0", 2}}));
    // The second call starts again from the unchanged map, so overlay_0 from the first result is
    // absent. An existing entry is replaced, and gone_7 is kept although no monitor list is
    // consulted.
    EXPECT_EQ(withWalkSpeed(before, "main", 0.75),
              (WalkSpeedMultipliers{{"gone_7", 0.3}, {"main", 0.75}}));
}

}  // namespace
}  // namespace pomi::settings
