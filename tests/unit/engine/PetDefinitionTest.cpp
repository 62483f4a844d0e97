/*
 * Checks how a pet definition is read from JSON and what the registry concludes from it before a
 * picture is loaded: whether it is usable, how long a sheet row is and how large a frame is. Most
 * checks are tables whose rows carry a piece of JSON and the expected answer. Reading does not
 * fail on bad numbers; it treats them as not given and reports them on the error stream, which the
 * tests capture around the parse. The last test pins down the built-in pets, since other code
 * reaches their states by position and name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/AnimationRegistry.h"
#include "engine/BuiltInPets.h"
#include "engine/PetDefinition.h"

namespace pomi::engine {
namespace {

using Json = nlohmann::ordered_json;

PetDefinition parse(const char* text) {
    return PetDefinition::fromJson(Json::parse(text));
}

struct ValidityCase {
    const char* name;
    const char* json;
    bool valid;
};

class PetValidityTest : public ::testing::TestWithParam<ValidityCase> {};

// Validation needs no registry object, stores or loader, so the parsed definition is all it can
// judge by.
TEST_P(PetValidityTest, ValidatesByTheGivenFields) {
    EXPECT_EQ(AnimationRegistry::validatePetSprite(parse(GetParam().json)), GetParam().valid);
}

// There are two ways to be valid. With useIndividualFrames exactly true, each state needs a
// non-empty frames list. Otherwise the pet is a sheet and needs a picture, a size and a range for
// its states. The size is a nonzero frameSize or all four of width, height, highestFrameMax and
// totalSpriteLine; the range is start with end, or spriteLine with frameMax. The text "yes" is not
// true, so that pet is judged as a sheet and fails for lack of a picture.
INSTANTIATE_TEST_SUITE_P(
    Cases, PetValidityTest,
    ::testing::Values(
        ValidityCase{
            "Frames",
            R"({"name":"A","useIndividualFrames":true,"states":{"walk":{"frames":["a.png"]}}})",
            true},
        ValidityCase{
            "OneEmptyFramesListSpoilsAll",
            R"({"name":"A","useIndividualFrames":true,"states":{"walk":{"frames":["a.png"]},"sit":{"frames":[]}}})",
            false},
        ValidityCase{"StateWithoutFrames",
                     R"({"name":"A","useIndividualFrames":true,"states":{"walk":{}}})", false},
        ValidityCase{"EmptyName", R"({"name":"","useIndividualFrames":true,"states":{}})", false},
        ValidityCase{"NullStates", R"({"name":"A","useIndividualFrames":true,"states":null})",
                     false},
        ValidityCase{
            "SheetWithFrameSize",
            R"({"name":"A","imageSrc":"s.png","frameSize":128,"states":{"walk":{"spriteLine":1,"frameMax":4}}})",
            true},
        ValidityCase{
            "SheetWithAllFourSizes",
            R"({"name":"A","imageSrc":"s.png","width":1664,"height":1152,"highestFrameMax":13,"totalSpriteLine":9,"states":{"walk":{"spriteLine":1,"frameMax":4}}})",
            true},
        ValidityCase{
            "SheetMissingOneSize",
            R"({"name":"A","imageSrc":"s.png","width":1664,"height":1152,"highestFrameMax":13,"states":{"walk":{"spriteLine":1,"frameMax":4}}})",
            false},
        ValidityCase{
            "FrameSizeZeroIsNotGiven",
            R"({"name":"A","imageSrc":"s.png","frameSize":0,"states":{"walk":{"spriteLine":1,"frameMax":4}}})",
            false},
        ValidityCase{
            "SheetWithoutPicture",
            R"({"name":"A","frameSize":128,"states":{"walk":{"spriteLine":1,"frameMax":4}}})",
            false},
        ValidityCase{
            "StartAndEndWithoutFrameMax",
            R"({"name":"A","imageSrc":"s.png","frameSize":128,"states":{"walk":{"start":5,"end":8}}})",
            true},
        ValidityCase{
            "SpriteLineWithoutFrameMax",
            R"({"name":"A","imageSrc":"s.png","frameSize":128,"states":{"walk":{"spriteLine":2}}})",
            false},
        ValidityCase{
            "UseIndividualFramesOtherThanTrueMeansSheet",
            R"({"name":"A","useIndividualFrames":"yes","states":{"walk":{"frames":["a.png"]}}})",
            false}),
    [](const ::testing::TestParamInfo<ValidityCase>& info) { return info.param.name; });

// A row length of 0 means that none could be determined.
struct SheetSizeCase {
    const char* name;
    const char* json;
    int rowLength;
    double frameWidth;
    double frameHeight;
};

class SheetSizeTest : public ::testing::TestWithParam<SheetSizeCase> {};

TEST_P(SheetSizeTest, RowLengthAndFrameSize) {
    const PetDefinition pet = parse(GetParam().json);
    EXPECT_EQ(AnimationRegistry::getHighestFrameMax(pet), GetParam().rowLength);
    const FrameSize size = AnimationRegistry::getFrameSize(pet);
    EXPECT_DOUBLE_EQ(size.frameWidth, GetParam().frameWidth);
    EXPECT_DOUBLE_EQ(size.frameHeight, GetParam().frameHeight);
}

// Without highestFrameMax the row length is the largest frameMax, here 13 out of 1, 4 and 13.
// Given explicitly it wins over the states, and the frame size follows as 1664 / 13 = 128 by 1152
// / 9 = 128. One state without frameMax makes the row length 0, even though another has 4. Pets
// with a picture per frame report 64 by 64 whatever their frameSize says.
INSTANTIATE_TEST_SUITE_P(
    Cases, SheetSizeTest,
    ::testing::Values(
        SheetSizeCase{
            "LargestFrameMaxWithoutHighestFrameMax",
            R"({"frameSize":128,"states":{"a":{"frameMax":1},"b":{"frameMax":4},"c":{"frameMax":13}}})",
            13, 128, 128},
        SheetSizeCase{
            "SizesWithoutFrameSize",
            R"({"width":1664,"height":1152,"highestFrameMax":13,"totalSpriteLine":9,"states":{"a":{"frameMax":2}}})",
            13, 128, 128},
        SheetSizeCase{"NoRowLengthWhenAStateLacksFrameMax",
                      R"({"frameSize":128,"states":{"a":{"frameMax":4},"b":{"start":5,"end":8}}})",
                      0, 128, 128},
        SheetSizeCase{
            "ImagePerFrameIsNominal",
            R"({"useIndividualFrames":true,"frameSize":128,"states":{"a":{"frames":["x.png"]}}})",
            0, 64, 64}),
    [](const ::testing::TestParamInfo<SheetSizeCase>& info) { return info.param.name; });

struct RangeCase {
    const char* name;
    const char* state;  // the one state "s" of a sheet with frameSize 8
    // Filled in the order frames, spriteLine, frameMax, start, end. The frames are left empty and
    // are not compared.
    StateDefinition expected;
    bool consoleLine;
};

class NumberRangeTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(NumberRangeTest, NumbersBeyondTheLimitAreNotGiven) {
    ::testing::internal::CaptureStderr();
    // The definition is parsed between the start and end of the capture, because the range message
    // is written while reading.
    const PetDefinition pet =
        parse((std::string(R"({"name":"A","imageSrc":"s.png","frameSize":8,"states":{"s":)") +
               GetParam().state + "}}")
                  .c_str());
    const std::string console = ::testing::internal::GetCapturedStderr();
    // The state must survive a bad number; the test reads it by index next, so it stops here if it
    // is gone.
    ASSERT_EQ(pet.states.size(), 1u);
    const StateDefinition& state = pet.states[0].second;
    EXPECT_EQ(state.spriteLine, GetParam().expected.spriteLine);
    EXPECT_EQ(state.frameMax, GetParam().expected.frameMax);
    EXPECT_EQ(state.start, GetParam().expected.start);
    EXPECT_EQ(state.end, GetParam().expected.end);
    // The message must open the captured text, and the comparison works both ways: a row that
    // expects no message fails if one appears.
    EXPECT_EQ(console.find("[pets] ") == 0 && console.find("out of range") != std::string::npos,
              GetParam().consoleLine)
        << console;
}

// A number out of range becomes 0, the same as one left out, and its neighbours stay: spriteLine
// 1e6 is dropped while frameMax 4 remains. 40000 is still accepted with either sign, and two such
// values multiply to 1.6 billion, which fits a 32-bit int. 3000000000 does not fit one and so must
// be refused before it is converted.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberRangeTest,
    ::testing::Values(
        RangeCase{"AtTheLimit",
                  R"({"spriteLine":40000,"frameMax":-40000})",
                  {{}, 40000, -40000, 0, 0},
                  false},
        RangeCase{"RowTimesLengthWouldOverflow",
                  R"({"spriteLine":1e6,"frameMax":4})",
                  {{}, 0, 4, 0, 0},
                  true},
        RangeCase{"HugeNegative", R"({"start":-1e300,"end":3})", {{}, 0, 0, 0, 3}, true},
        RangeCase{"BeyondAnInt", R"({"start":1,"end":3000000000})", {{}, 0, 0, 1, 0}, true}),
    [](const ::testing::TestParamInfo<RangeCase>& info) { return info.param.name; });

// The same rule for the sizes of the whole sheet. Each field is judged alone, so height 64 and
// totalSpriteLine 2 stay although the three others are dropped.
TEST(PetDefinition, SheetSizesBeyondTheLimitAreNotGiven) {
    ::testing::internal::CaptureStderr();
    const PetDefinition pet = parse(
        R"({"frameSize":1e12,"width":1e300,"height":64,"highestFrameMax":1e20,"totalSpriteLine":2})");
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("out of range"), std::string::npos);
    EXPECT_EQ(pet.frameSize, 0);
    EXPECT_EQ(pet.width, 0);
    EXPECT_EQ(pet.height, 64);
    EXPECT_EQ(pet.highestFrameMax, 0);
    EXPECT_EQ(pet.totalSpriteLine, 2);
}

TEST(PetDefinition, FramesThatAreNotTextKeepTheirPlaceAsEmptyPaths) {
    const PetDefinition pet = parse(R"({"states":{"walk":{"frames":["a.png",7,null,"d.png"]}}})");
    // The empty strings hold positions 1 and 2, so d.png remains at position 3. Texture keys are
    // built from these positions.
    EXPECT_EQ(pet.states[0].second.frames, (std::vector<std::string>{"a.png", "", "", "d.png"}));
}

TEST(PetDefinition, DefinitionNestedTooDeepIsNotRead) {
    Json deep = Json::array();
    // Wraps the array in another one 100000 times, far beyond the 256 levels the message names.
    // Moving the inner value avoids copying the whole nest at each step.
    for (int level = 0; level < 100000; ++level) {
        Json outer = Json::array();
        outer.push_back(std::move(deep));
        deep = std::move(outer);
    }
    Json json = Json::parse(
        R"({"name":"A","useIndividualFrames":true,"states":{"walk":{"frames":["a.png"]}}})");
    // The rest of the definition is valid, so the depth of this one entry is what makes it
    // unusable.
    json["behavior"] = std::move(deep);
    ::testing::internal::CaptureStderr();
    const PetDefinition pet = PetDefinition::fromJson(json);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("nested deeper than 256 levels"),
              std::string::npos);
    // The whole definition is given up, not just the deep entry, so nothing valid is left to load.
    EXPECT_FALSE(AnimationRegistry::validatePetSprite(pet));
}

TEST(PetDefinition, StateNamesAreLoweredInPlaceKeepingTheirOrder) {
    // The JSON type keeps keys in the order written, and the states are a list of pairs. Sorting
    // by name would put sleep before walk.
    PetDefinition pet = parse(R"({"name":"A","states":{"Walk":{},"sit":{},"SLEEP":{}}})");
    pet.lowerStateNames();
    std::vector<std::string> names;
    for (const auto& state : pet.states)
        names.push_back(state.first);
    EXPECT_EQ(names, (std::vector<std::string>{"walk", "sit", "sleep"}));
}

// Pomi first, as the default; every built-in pet has the same thirteen states, each with
// pictures under its own folder.
TEST(BuiltInPets, PomiThenMochiAndFernEachWithTheThirteenStatesInOrder) {
    const std::vector<PetDefinition> pets = builtInPets();
    const std::vector<std::string> names = {"Pomi", "Mochi", "Fern"};
    // The loop below indexes both lists with the same counter, so their lengths must agree first.
    ASSERT_EQ(pets.size(), names.size());
    // The names are used as written, with underscores in walk_to_sleep but hyphens in walk-to-sit.
    const std::vector<std::pair<std::string, std::size_t>> expected = {
        {"stand", 27},         {"walk", 20},        {"sit", 1},     {"greet", 1}, {"crawl", 20},
        {"climb", 20},         {"jump", 1},         {"fall", 1},    {"drag", 1},  {"sleep", 1},
        {"walk_to_sleep", 65}, {"walk-to-sit", 89}, {"petting", 89}};
    for (std::size_t p = 0; p < pets.size(); ++p) {
        const PetDefinition& pet = pets[p];
        SCOPED_TRACE(names[p]);
        EXPECT_EQ(pet.name, names[p]);
        // Uppercase on purpose: the paths are asset addresses, and the registry reads lowercase
        // "custom" as a sign of files on disk.
        EXPECT_EQ(pet.type, "CUSTOM");
        EXPECT_TRUE(pet.useIndividualFrames);
        EXPECT_TRUE(AnimationRegistry::validatePetSprite(pet));
        ASSERT_EQ(pet.states.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(expected[i].first);
            EXPECT_EQ(pet.states[i].first, expected[i].first);
            EXPECT_EQ(pet.states[i].second.frames->size(), expected[i].second);
        }
        const std::string media = "/media/" + names[p];
        // Stand has 27 pictures, numbered 0 to 26, and takes them from the sit folder. The indexes
        // in these checks are positions in the expected list above: 7 is fall, 9 is sleep and 10
        // is walk_to_sleep, whose 65 pictures end at 64.
        EXPECT_EQ(pet.states[0].second.frames->back(), media + "/sit/frame_26.png");
        EXPECT_EQ(pet.states[7].second.frames->front(), media + "/fall/frame_001.png");
        EXPECT_EQ(pet.states[9].second.frames->front(), media + "/sleep/frame_00.png");
        EXPECT_EQ(pet.states[10].second.frames->back(), media + "/walk-to-sleep/frame_64.png");
        // Climbing and crawling have pictures of their own, not the sitting one.
        EXPECT_EQ(pet.states[4].second.frames->front(), media + "/crawl/frame_00.png");
        EXPECT_EQ(pet.states[5].second.frames->back(), media + "/climb/frame_19.png");
    }
}

}  // namespace
}  // namespace pomi::engine
