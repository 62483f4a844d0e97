/*
 * Checks that a stored setting is used when its JSON type fits the key and replaced by the key's
 * default when it does not. The parameterized test asks the type check and the lookup about the
 * same value, so the two cannot drift apart unnoticed. A last test covers records that lack the
 * key or are not objects at all.
 */
#include <gtest/gtest.h>

#include <string>

#include "settingkeys/SettingsTable.h"

namespace pomi::settingkeys {
namespace {

using Json = nlohmann::ordered_json;

struct TypeCase {
    std::string name;
    SettingKey key;
    Json value;
    bool accepted;
};

class SettingTypeTest : public testing::TestWithParam<TypeCase> {};

TEST_P(SettingTypeTest, ChecksTheJsonType) {
    const TypeCase& c = GetParam();
    // A record with the one key under test, so the lookup finds the value and must judge it by
    // type.
    const Json record{{std::string(c.key.name), c.value}};
    EXPECT_EQ(hasSettingType(c.value, c.key.type), c.accepted);
    EXPECT_EQ(settingOrDefault(record, c.key), c.accepted ? c.value : settingDefault(c.key));
}

// Zero and false are real values and must not be taken for missing ones, whereas null is. A
// multipliers map is accepted or refused as a whole: the text "fast" for overlay_1 also discards
// the valid 1.5 for main.
INSTANTIATE_TEST_SUITE_P(
    Values, SettingTypeTest,
    testing::Values(TypeCase{"StringTheme", setting::kTheme, "light", true},
                    TypeCase{"NumberIsNoString", setting::kTheme, 1, false},
                    TypeCase{"FalseIsABoolean", setting::kAllowPetInteraction, false, true},
                    TypeCase{"TextIsNoBoolean", setting::kAllowPetInteraction, "false", false},
                    TypeCase{"ZeroIsANumber", setting::kPetScale, 0, true},
                    TypeCase{"BooleanIsNoNumber", setting::kPetScale, true, false},
                    TypeCase{"NullIsMissing", setting::kPetScale, nullptr, false},
                    TypeCase{"MultipliersMap", setting::kMonitorWalkSpeedMultipliers,
                             Json{{"main", 1.5}, {"overlay_1", 0.25}}, true},
                    TypeCase{"MultiplierThatIsText", setting::kMonitorWalkSpeedMultipliers,
                             Json{{"main", 1.5}, {"overlay_1", "fast"}}, false},
                    TypeCase{"MultipliersAsArray", setting::kMonitorWalkSpeedMultipliers,
                             Json::array({1, 2}), false}),
    [](const testing::TestParamInfo<TypeCase>& info) { return info.param.name; });

TEST(SettingsTableTest, AMissingKeyOrRecordGivesTheDefault) {
    EXPECT_EQ(settingOrDefault(Json::object(), setting::kSelectedPetName), Json("Pomi"));
    // Json() is null, so the lookup must cope with a record that has no keys to search.
    EXPECT_EQ(settingOrDefault(Json(), setting::kPetScale), Json(0.6));
    EXPECT_EQ(settingOrDefault(Json::array(), setting::kAllowPetInteraction), Json(true));
}

}  // namespace
}  // namespace pomi::settingkeys
