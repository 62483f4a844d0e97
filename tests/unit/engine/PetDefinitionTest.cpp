#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/BuiltInPets.h"
#include "engine/ConfigManager.h"
#include "engine/PetDefinition.h"

namespace pomi::engine {
namespace {

using Json = nlohmann::ordered_json;

PetDefinition parse(const char* text) { return PetDefinition::fromJson(Json::parse(text)); }

struct ValidityCase {
    const char* name;
    const char* json;
    bool valid;
};

class PetValidityTest : public ::testing::TestWithParam<ValidityCase> {};

TEST_P(PetValidityTest, ValidatesByTheGivenFields) {
    EXPECT_EQ(ConfigManager::validatePetSprite(parse(GetParam().json)), GetParam().valid);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PetValidityTest,
    ::testing::Values(
        ValidityCase{"Frames", R"({"name":"A","useIndividualFrames":true,"states":{"walk":{"frames":["a.png"]}}})", true},
        ValidityCase{"OneEmptyFramesListSpoilsAll",
                     R"({"name":"A","useIndividualFrames":true,"states":{"walk":{"frames":["a.png"]},"sit":{"frames":[]}}})",
                     false},
        ValidityCase{"StateWithoutFrames", R"({"name":"A","useIndividualFrames":true,"states":{"walk":{}}})", false},
        ValidityCase{"EmptyName", R"({"name":"","useIndividualFrames":true,"states":{}})", false},
        ValidityCase{"NullStates", R"({"name":"A","useIndividualFrames":true,"states":null})", false},
        ValidityCase{"SheetWithFrameSize", R"({"name":"A","imageSrc":"s.png","frameSize":128,"states":{"walk":{"spriteLine":1,"frameMax":4}}})", true},
        ValidityCase{"SheetWithAllFourSizes",
                     R"({"name":"A","imageSrc":"s.png","width":1664,"height":1152,"highestFrameMax":13,"totalSpriteLine":9,"states":{"walk":{"spriteLine":1,"frameMax":4}}})",
                     true},
        ValidityCase{"SheetMissingOneSize",
                     R"({"name":"A","imageSrc":"s.png","width":1664,"height":1152,"highestFrameMax":13,"states":{"walk":{"spriteLine":1,"frameMax":4}}})",
                     false},
        ValidityCase{"FrameSizeZeroIsNotGiven", R"({"name":"A","imageSrc":"s.png","frameSize":0,"states":{"walk":{"spriteLine":1,"frameMax":4}}})", false},
        ValidityCase{"SheetWithoutPicture", R"({"name":"A","frameSize":128,"states":{"walk":{"spriteLine":1,"frameMax":4}}})", false},
        ValidityCase{"StartAndEndWithoutFrameMax", R"({"name":"A","imageSrc":"s.png","frameSize":128,"states":{"walk":{"start":5,"end":8}}})", true},
        ValidityCase{"SpriteLineWithoutFrameMax", R"({"name":"A","imageSrc":"s.png","frameSize":128,"states":{"walk":{"spriteLine":2}}})", false},
        ValidityCase{"UseIndividualFramesOtherThanTrueMeansSheet",
                     R"({"name":"A","useIndividualFrames":"yes","states":{"walk":{"frames":["a.png"]}}})", false}),
    [](const ::testing::TestParamInfo<ValidityCase>& info) { return info.param.name; });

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
    EXPECT_EQ(ConfigManager::getHighestFrameMax(pet), GetParam().rowLength);
    const FrameSize size = ConfigManager::getFrameSize(pet);
    EXPECT_DOUBLE_EQ(size.frameWidth, GetParam().frameWidth);
    EXPECT_DOUBLE_EQ(size.frameHeight, GetParam().frameHeight);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SheetSizeTest,
    ::testing::Values(
        SheetSizeCase{"LargestFrameMaxWithoutHighestFrameMax",
                      R"({"frameSize":128,"states":{"a":{"frameMax":1},"b":{"frameMax":4},"c":{"frameMax":13}}})", 13, 128, 128},
        SheetSizeCase{"SizesWithoutFrameSize",
                      R"({"width":1664,"height":1152,"highestFrameMax":13,"totalSpriteLine":9,"states":{"a":{"frameMax":2}}})", 13, 128, 128},
        SheetSizeCase{"NoRowLengthWhenAStateLacksFrameMax",
                      R"({"frameSize":128,"states":{"a":{"frameMax":4},"b":{"start":5,"end":8}}})", 0, 128, 128},
        SheetSizeCase{"ImagePerFrameIsNominal",
                      R"({"useIndividualFrames":true,"frameSize":128,"states":{"a":{"frames":["x.png"]}}})", 0, 64, 64}),
    [](const ::testing::TestParamInfo<SheetSizeCase>& info) { return info.param.name; });

TEST(PetDefinition, StateNamesAreLoweredInPlaceKeepingTheirOrder) {
    PetDefinition pet = parse(R"({"name":"A","states":{"Walk":{},"sit":{},"SLEEP":{}}})");
    pet.lowerStateNames();
    std::vector<std::string> names;
    for (const auto& state : pet.states) names.push_back(state.first);
    EXPECT_EQ(names, (std::vector<std::string>{"walk", "sit", "sleep"}));
}

TEST(BuiltInPets, PomiHasItsThirteenStatesInOrder) {
    const std::vector<PetDefinition> pets = builtInPets();
    ASSERT_EQ(pets.size(), 1u);
    const PetDefinition& pomi = pets[0];
    EXPECT_EQ(pomi.name, "Pomi");
    EXPECT_EQ(pomi.type, "CUSTOM");
    EXPECT_TRUE(pomi.useIndividualFrames);
    EXPECT_TRUE(ConfigManager::validatePetSprite(pomi));

    const std::vector<std::pair<std::string, std::size_t>> expected = {
        {"stand", 27}, {"walk", 20}, {"sit", 1},   {"greet", 1}, {"crawl", 1},         {"climb", 1},       {"jump", 1},
        {"fall", 1},   {"drag", 1},  {"sleep", 1}, {"walk_to_sleep", 65}, {"walk-to-sit", 89}, {"petting", 89}};
    ASSERT_EQ(pomi.states.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].first);
        EXPECT_EQ(pomi.states[i].first, expected[i].first);
        EXPECT_EQ(pomi.states[i].second.frames->size(), expected[i].second);
    }
    EXPECT_EQ(pomi.states[0].second.frames->back(), "/media/Pomi/sit/frame_26.png");
    EXPECT_EQ(pomi.states[7].second.frames->front(), "/media/Pomi/fall/frame_001.png");
    EXPECT_EQ(pomi.states[10].second.frames->back(), "/media/Pomi/walk-to-sleep/frame_64.png");
}

}  // namespace
}  // namespace pomi::engine
