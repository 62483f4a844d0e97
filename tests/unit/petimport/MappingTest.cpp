/*
 * Checks the steps that turn a foreign pet pack into Pomi's own states, each step on its own with
 * data made in memory. Pose durations become a frame rate with repeat counts, pictures are shifted
 * to the surface they touch, and actions are matched to states with standard pictures as the
 * fallback. The remaining tests cover what comes from the pack itself: actions files in two
 * languages, the recognition of eSheep files, and entry names that must stay inside the pack.
 * Steps that can fail return a Result, so ok() is asserted before value() is used.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "petimport/ActionsXml.h"
#include "petimport/EntryName.h"
#include "petimport/EsheepPet.h"
#include "petimport/FramePlacement.h"
#include "petimport/FrameTiming.h"
#include "petimport/StateMapping.h"

namespace pomi::petimport {
namespace {

// ---- timing ----

struct TimingCase {
    const char* name;
    // How long each picture shows, in ticks of which 25 make a second.
    std::vector<int> ticks;
    double frameRate;
    // For each picture, how many frames in a row it fills at that rate.
    std::vector<int> repeats;
};

class FrameTimingTest : public ::testing::TestWithParam<TimingCase> {};

// A picture's time is its repeats divided by the rate: 16 ticks last 0.64 seconds, and so do 4
// frames at 6.25 a second.
TEST_P(FrameTimingTest, KeepsEachPictureAsLongAsThePackShowsIt) {
    const FrameTiming timing = frameTiming(GetParam().ticks);
    EXPECT_DOUBLE_EQ(timing.frameRate, GetParam().frameRate);
    EXPECT_EQ(timing.repeats, GetParam().repeats);
}

// The rate is 25 divided by the largest step that fits all the durations: 16 and 4 share a step of
// 4, giving 6.25 and repeats of 4 and 1. For 1 and 100 the step grows from 1 to 2, which still
// needs 1 + 50 = 51 frames, and then to 4, which needs 1 + 25 = 26. The single tick keeps one
// frame although it is shorter than the step.
INSTANTIATE_TEST_SUITE_P(
    Cases, FrameTimingTest,
    ::testing::Values(
        TimingCase{"WalkOfFourEqualSteps", {6, 6, 6, 6}, 25.0 / 6, {1, 1, 1, 1}},
        TimingCase{"ClimbWithLongAndShortHolds",
                   {16, 4, 4, 4, 16, 4, 4, 4},
                   6.25,
                   {4, 1, 1, 1, 4, 1, 1, 1}},
        TimingCase{"OneLongPose", {250}, 0.1, {1}},
        // 1 and 100 ticks would need 101 frames: the rate halves until 48 or fewer do.
        TimingCase{"TooManyFramesHalvesTheRate", {1, 100}, 6.25, {1, 25}},
        TimingCase{"ZeroTicksCountAsOne", {0, 2}, 25, {1, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- placement ----

RgbaPicture dotPicture(int width, int height, int dotX, int dotY) {
    // The vector starts zeroed, so the whole picture is clear until the dot is set.
    RgbaPicture picture{width, height,
                        std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    // Four bytes make a pixel and the last is its alpha. The dot at (1, 7) of an 8 x 8 picture is
    // byte (7 * 8 + 1) * 4 + 3 = 231; its colour stays black.
    picture.pixels[(static_cast<std::size_t>(dotY) * width + dotX) * 4 + 3] = 255;
    return picture;
}

// Finds the first pixel that is not clear, row by row. With a single dot in the picture, its
// position tells how far the whole picture was moved.
std::pair<int, int> dotOf(const RgbaPicture& picture) {
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (picture.pixels[(static_cast<std::size_t>(y) * picture.width + x) * 4 + 3] != 0)
                return {x, y};
        }
    }
    // The same pair that PlacementCase uses for a dot that was cut off.
    return {-1, -1};
}

struct PlacementCase {
    const char* name;
    std::pair<int, int> dot;  // in the left-facing picture of 8 x 8
    // The foot point in the picture before mirroring; without one, the bottom centre (4, 8)
    // serves.
    std::optional<std::pair<int, int>> anchor;
    bool mirror;
    Surface surface;
    std::pair<int, int> expected;  // {-1, -1}: cut off
};

class FramePlacementTest : public ::testing::TestWithParam<PlacementCase> {};

// The frame keeps its 8 x 8 size wherever the picture goes, so pixels pushed past an edge are lost
// rather than making it larger.
TEST_P(FramePlacementTest, PutsTheFootPointWherePomiStandsOrClings) {
    const PlacementCase& c = GetParam();
    const RgbaPicture placed =
        placeFrame(dotPicture(8, 8, c.dot.first, c.dot.second), c.anchor, c.mirror, c.surface);
    EXPECT_EQ(placed.width, 8);
    EXPECT_EQ(placed.height, 8);
    EXPECT_EQ(dotOf(placed), c.expected);
}

// Pixels mirror as 7 - x but the foot point, which lies on an edge between pixels, as 8 - x. In
// WallToTheRightEdge the dot goes from 5 to 2 and the wall stays at 4; moving the wall to 8 adds
// 4, so the dot ends at 6. Unmirrored, the same shift takes the dot from 5 to 9, outside the
// frame. A foot at (4, 6) on the floor moves down 2 to reach 8, and a ceiling point at y 3 moves
// up 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, FramePlacementTest,
    ::testing::Values(
        // The foot at the bottom centre stays where it is; mirroring turns it about x = 4.
        PlacementCase{"BottomCentreUnchanged", {1, 7}, std::nullopt, false, Surface::floor, {1, 7}},
        PlacementCase{"Mirrored", {1, 7}, std::nullopt, true, Surface::floor, {6, 7}},
        // A foot point above the bottom (sitting on an edge) brings the picture down.
        PlacementCase{
            "RaisedFootLowered", {3, 5}, std::make_pair(4, 6), false, Surface::floor, {3, 7}},
        // On a wall on the left of a left-facing picture, at x = 4: mirrored, the wall is
        // on the right and moves to the frame's right edge.
        PlacementCase{
            "WallToTheRightEdge", {5, 7}, std::make_pair(4, 8), true, Surface::wall, {6, 7}},
        PlacementCase{
            "CeilingToTheTop", {2, 3}, std::make_pair(4, 3), false, Surface::ceiling, {2, 0}},
        PlacementCase{"WhatLeavesTheFrameIsCut",
                      {5, 7},
                      std::make_pair(4, 8),
                      false,
                      Surface::wall,
                      {-1, -1}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- mapping ----

std::vector<int> pictureNumbers(const StatePlan& plan) {
    // Held pictures appear once for every frame they fill, so the numbers show order and duration
    // together.
    std::vector<int> numbers;
    for (const StatePose& frame : plan.frames) {
        const std::string& image = frame.pose.image;  // "/shime<n>.png"
        // The six characters of "/shime" and the four of ".png" are dropped: "/shime11.png" has
        // 12, which leaves 2, "11". stoi throws if what remains does not start with a number, so
        // this suits only the standard names.
        numbers.push_back(std::stoi(image.substr(6, image.size() - 10)));
    }
    return numbers;
}

// Copies the plans, so the map stays valid after the list is gone. If a state came twice, emplace
// would keep the first plan.
std::map<std::string, StatePlan> byState(const std::vector<StatePlan>& plans) {
    std::map<std::string, StatePlan> states;
    for (const StatePlan& plan : plans)
        states.emplace(plan.state, plan);
    return states;
}

struct MappingCase {
    const char* state;
    std::vector<int> pictures;
    double frameRate;
    // Compared with the first frame of the plan only.
    Surface surface;
};

class StandardMappingTest : public ::testing::TestWithParam<MappingCase> {};

// An empty action table and a pack that claims to hold every picture leave nothing but the
// standard mapping to be seen.
TEST_P(StandardMappingTest, PlaysTheStandardPicturesForEachOfPomisStates) {
    const auto plans = mapStates({}, [](const std::string&) { return true; });
    ASSERT_TRUE(plans.ok()) << plans.error();
    const auto states = byState(plans.value());
    const auto it = states.find(GetParam().state);
    // Must stop the test here, as the lines below dereference the iterator.
    ASSERT_NE(it, states.end());
    EXPECT_EQ(pictureNumbers(it->second), GetParam().pictures);
    EXPECT_DOUBLE_EQ(it->second.frameRate, GetParam().frameRate);
    EXPECT_EQ(it->second.frames.front().surface, GetParam().surface);
}

// A rate of 0.1 holds a single picture for ten seconds, or 250 ticks. In "walk-to-sit" a frame at
// rate 5 lasts 5 ticks, so the four frames of picture 1 stand for 20 ticks, 0.8 seconds, before
// picture 11.
INSTANTIATE_TEST_SUITE_P(
    Cases, StandardMappingTest,
    ::testing::Values(MappingCase{"stand", {1}, 0.1, Surface::floor},
                      MappingCase{"walk", {1, 2, 1, 3}, 25.0 / 6, Surface::floor},
                      MappingCase{"sit", {11}, 0.1, Surface::floor},
                      MappingCase{"sleep", {21}, 0.1, Surface::floor},
                      MappingCase{"fall", {4}, 0.1, Surface::floor},
                      MappingCase{"jump", {22}, 0.1, Surface::floor},
                      MappingCase{"drag", {1}, 5, Surface::floor},  // the pinched swing at rest
                      MappingCase{"climb",
                                  {14, 14, 14, 14, 14, 12, 13, 13, 13, 13, 13, 13, 12, 14},
                                  6.25,
                                  Surface::wall},
                      MappingCase{"crawl",
                                  {25, 25, 25, 25, 25, 23, 24, 24, 24, 24, 24, 24, 23, 25},
                                  6.25,
                                  Surface::ceiling},
                      MappingCase{"greet", {26}, 0.1, Surface::floor},
                      MappingCase{"petting", {26, 15, 27, 16, 28, 17, 29, 11}, 5, Surface::floor},
                      MappingCase{"walk-to-sit", {1, 1, 1, 1, 11}, 5, Surface::floor},
                      MappingCase{"walk_to_sleep", {1, 19, 18, 21, 21}, 6.25, Surface::floor}),
    [](const auto& info) {
        // GoogleTest does not accept a hyphen in a parameter name, so "walk-to-sit" is listed as
        // "walkXtoXsit".
        std::string name = info.param.state;
        for (char& c : name) {
            if (c == '-' || c == '_')
                c = 'X';
        }
        return name;
    });

// The choice is made for each state separately: the pack's walking is used although its sitting is
// not. Two poses of 3 ticks give the rate 25 / 3 with one frame each.
TEST(StateMappingTest, ThePacksOwnActionsWinAndTheStandardFillsWhatTheyLack) {
    ActionTable own;
    own["Walk"] =
        Action{{PoseAnimation{false, {{"/shime7.png", {}, {}, 3}, {"/shime8.png", {}, {}, 3}}}}};
    // Its sitting picture is missing from the pack: the standard sitting takes its place.
    own["Sit"] = Action{{PoseAnimation{false, {{"/gone.png", {}, {}, 10}}}}};
    // Tells mapStates which pictures the pack holds. All but "/gone.png" do exist, so standard
    // picture 11 is there to fall back on.
    const auto plans =
        mapStates(own, [](const std::string& image) { return image != "/gone.png"; });
    ASSERT_TRUE(plans.ok()) << plans.error();
    const auto states = byState(plans.value());
    EXPECT_EQ(pictureNumbers(states.at("walk")), (std::vector<int>{7, 8}));
    EXPECT_DOUBLE_EQ(states.at("walk").frameRate, 25.0 / 3);
    EXPECT_EQ(pictureNumbers(states.at("sit")), std::vector<int>{11});
}

TEST(StateMappingTest, APetThatCannotWalkOrRestIsRefused) {
    // Picture 1 is enough to stand, but the standard walk also needs 2 and 3, so walking is what
    // is lacking.
    const auto onlyStanding = [](const std::string& image) { return image == "/shime1.png"; };
    const auto noWalk = mapStates({}, onlyStanding);
    ASSERT_FALSE(noWalk.ok());
    EXPECT_EQ(noWalk.error(), "it has no walking pictures");

    // The reverse case: the pack brings its own walk, and none of the standard pictures for
    // standing or sitting exist.
    ActionTable walkOnly;
    walkOnly["Walk"] = Action{{PoseAnimation{false, {{"/w.png", {}, {}, 6}}}}};
    const auto noRest =
        mapStates(walkOnly, [](const std::string& image) { return image == "/w.png"; });
    ASSERT_FALSE(noRest.ok());
    EXPECT_EQ(noRest.error(), "it has no standing or sitting pictures");
}

// ---- actions files ----

TEST(ActionsXmlTest, ReadsEnglishAndJapaneseFilesAlike) {
    // The second pose has spaces around the anchor's numbers and a separate picture for facing
    // right, neither of which the Japanese text has. Its "&lt;" is needed because XML forbids a
    // bare "<" in an attribute.
    const std::string english = R"(<?xml version="1.0" encoding="UTF-8"?>
<Mascot xmlns="http://www.group-finity.com/Mascot">
  <ActionList>
    <Action Name="Walk" Type="Move" BorderType="Floor">
      <Animation>
        <Pose Image="/shime1.png" ImageAnchor="64,128" Velocity="-2,0" Duration="6" />
        <Pose Image="/shime2.png" ImageRight="/right2.png" ImageAnchor=" 60 , 120 " Velocity="-2,0" Duration="8" />
      </Animation>
    </Action>
    <Action Name="Pinched" Type="Embedded">
      <Animation Condition="#{footX &lt; 0}"><Pose Image="/shime9.png" ImageAnchor="64,128" Velocity="0,0" Duration="5" /></Animation>
    </Action>
  </ActionList>
</Mascot>)";
    const std::string japanese = R"(<?xml version="1.0" encoding="UTF-8"?>
<マスコット xmlns="http://www.group-finity.com/Mascot">
  <動作リスト>
    <動作 名前="歩く" 種類="移動" 枠="地面">
      <アニメーション>
        <ポーズ 画像="/shime1.png" 基準座標="64,128" 移動速度="-2,0" 長さ="6" />
        <ポーズ 画像="/shime2.png" 基準座標="60,120" 移動速度="-2,0" 長さ="8" />
      </アニメーション>
    </動作>
    <動作 名前="つままれる" 種類="組み込み">
      <アニメーション 条件="#{footX &lt; 0}"><ポーズ 画像="/shime9.png" 基準座標="64,128" 移動速度="0,0" 長さ="5" /></アニメーション>
    </動作>
  </動作リスト>
</マスコット>)";
    // Both files must give the same table under the English action names, so later steps need not
    // know the pack's language.
    for (const std::string* file : {&english, &japanese}) {
        SCOPED_TRACE(file == &english ? "English" : "Japanese");
        const Result<ActionTable> table = readActionsXml(*file);
        ASSERT_TRUE(table.ok()) << table.error();
        ASSERT_TRUE(table.value().contains("Walk"));
        const std::vector<Pose>& walk = table.value().at("Walk").animations.at(0).poses;
        ASSERT_EQ(walk.size(), 2u);
        EXPECT_EQ(walk[1].image, "/shime2.png");
        EXPECT_EQ(walk[1].anchor, std::make_pair(60, 120));
        EXPECT_EQ(walk[1].ticks, 8);
        ASSERT_TRUE(table.value().contains("Pinched"));
        // Set because the animation carries a condition; the reader records that there is one.
        EXPECT_TRUE(table.value().at("Pinched").animations.at(0).conditional);
    }
    // Checked outside the loop, as only the English text names a right-facing picture.
    EXPECT_EQ(readActionsXml(english).value().at("Walk").animations[0].poses[1].imageRight,
              "/right2.png");
}

TEST(ActionsXmlTest, ReadsAFileWrittenInShiftJis) {
    // "<動作 名前="立つ">" and its pose, in Shift-JIS bytes.
    const std::string file =
        "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><Mascot><ActionList>"
        "<Action Name=\"\x97\xa7\x82\xc2\"><Animation>"
        "<Pose Image=\"/shime1.png\" ImageAnchor=\"64,128\" Velocity=\"0,0\" Duration=\"250\"/>"
        "</Animation></Action></ActionList></Mascot>";
    // The name's first byte, 0x97, cannot begin a UTF-8 character, so the action is found as
    // "Stand" only if the declared encoding is followed.
    const Result<ActionTable> table = readActionsXml(file);
    ASSERT_TRUE(table.ok()) << table.error();
    EXPECT_TRUE(table.value().contains("Stand"));
}

struct BadXmlCase {
    const char* name;
    const char* text;
    const char* error;  // the start of the message
};

class BadActionsXmlTest : public ::testing::TestWithParam<BadXmlCase> {};

// Compares the start of the message only, so a reader may add detail after it; the whole message
// is printed when the test fails.
TEST_P(BadActionsXmlTest, FailsWithAReason) {
    const Result<ActionTable> table = readActionsXml(GetParam().text);
    ASSERT_FALSE(table.ok());
    EXPECT_TRUE(table.error().starts_with(GetParam().error)) << table.error();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadActionsXmlTest,
    ::testing::Values(BadXmlCase{"NotWellFormed", "<Mascot>\n<ActionList>\n</Mascot>",
                                 "it is not well-formed XML (line 3)"},
                      BadXmlCase{"NotAMascot", "<html/>", "its root element is not Mascot"},
                      BadXmlCase{
                          "EntitiesThatSwell",
                          "<!DOCTYPE m [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]>"
                          "<Mascot>&b;</Mascot>",
                          "it declares entities"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- eSheep files ----

TEST(EsheepXmlTest, IsKnownByItsRootElement) {
    // The declaration and the comment before the root are skipped, so the "<b>" inside the comment
    // is not taken for the root element.
    EXPECT_TRUE(isEsheepXml(R"(<?xml version="1.0"?><!-- <b> --><animations xmlns="x"/>)"));
    // No closing tag is needed: the answer rests on the start of the text, not on a complete
    // document.
    EXPECT_TRUE(isEsheepXml("<animations>"));
    EXPECT_FALSE(isEsheepXml(R"(<?xml version="1.0"?><Mascot><!-- <animations> --></Mascot>)"));
    // The element's name must end where "animations" ends; a longer name that begins alike does
    // not count.
    EXPECT_FALSE(isEsheepXml("<animationsx/>"));
    // An unclosed comment swallows the rest, so no root is ever reached.
    EXPECT_FALSE(isEsheepXml("<!-- never closed <animations>"));
}

// ---- names inside packs ----

struct NameCase {
    const char* name;
    // The name as raw bytes from the archive, which may be UTF-8 or Shift-JIS.
    std::string stored;
    std::string path;  // empty: refused
};

class PackPathTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(PackPathTest, KeepsNamesInsideThePack) {
    const Result<std::string> path = packPath(GetParam().stored);
    if (GetParam().path.empty()) {
        // The message is built only when the check fails, which is when the path does hold a
        // value.
        EXPECT_FALSE(path.ok()) << path.value();
    } else {
        ASSERT_TRUE(path.ok()) << path.error();
        EXPECT_EQ(path.value(), GetParam().path);
    }
}

// Backslashes count as separators, and empty parts, "." parts and a trailing separator vanish, so
// the second name becomes "Pack/img/Kuro". A ".." part is refused outright instead of being
// resolved. In the last name 0x81 opens a two-byte Shift-JIS character that 0x20 cannot complete,
// and as UTF-8 it cannot start one.
INSTANTIATE_TEST_SUITE_P(
    Cases, PackPathTest,
    ::testing::Values(NameCase{"Plain", "Pack/img/Kuro/shime1.png", "Pack/img/Kuro/shime1.png"},
                      NameCase{"WindowsSeparatorsAndDots", "Pack\\.\\img//Kuro\\", "Pack/img/Kuro"},
                      NameCase{"ShiftJisName", "img/\x83\x4e\x83\x8d/shime1.png",
                               "img/クロ/shime1.png"},
                      NameCase{"ParentPart", "img/../../evil.png", ""},
                      NameCase{"ParentPartWithBackslash", "img\\..\\..\\evil.png", ""},
                      NameCase{"Absolute", "/etc/evil.png", ""},
                      NameCase{"DriveLetter", "C:\\evil.png", ""},
                      NameCase{"NeitherUtf8NorShiftJis", "img/\x81\x20.png", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pomi::petimport
