#pragma once

#include <array>
#include <limits>
#include <string_view>

#include <nlohmann/json.hpp>

namespace pomi::settingkeys {

// The JSON type a setting must have; anything else counts as missing.
enum class SettingType {
    String,
    Boolean,
    Number,
    NumberMap,  // an object whose every member is a number
    TextList,   // an array whose every item is a string
};

// The numbers a setting accepts: above `above` and at most `atMost`.
struct NumberRange {
    double above = -std::numeric_limits<double>::infinity();
    double atMost = std::numeric_limits<double>::infinity();

    constexpr bool holds(double value) const { return value > above && value <= atMost; }
};

// One member of "app" in "settings.json". The host checks only the type (a value of
// another type is replaced by the default); a front-end also refuses a number outside
// `range`, except petScale, which it takes as the nearest scale the slider offers.
struct SettingKey {
    std::string_view name;
    SettingType type;
    std::string_view defaultText = {};  // a String's default
    bool defaultFlag = false;           // a Boolean's default
    double defaultNumber = 0;  // a Number's default; a NumberMap's and a TextList's are empty
    NumberRange range = {};    // a Number's values, or every member of a NumberMap
};

// The members of "app" in "settings.json", with their defaults.
namespace setting {
inline constexpr SettingKey kTheme{
    .name = "theme", .type = SettingType::String, .defaultText = "dark"};
inline constexpr SettingKey kLanguage{
    .name = "language", .type = SettingType::String, .defaultText = "en"};
inline constexpr SettingKey kAllowPetAboveTaskbar{
    .name = "allowPetAboveTaskbar", .type = SettingType::Boolean, .defaultFlag = false};
inline constexpr SettingKey kAllowPetInteraction{
    .name = "allowPetInteraction", .type = SettingType::Boolean, .defaultFlag = true};
inline constexpr SettingKey kAllowPetClimbing{
    .name = "allowPetClimbing", .type = SettingType::Boolean, .defaultFlag = false};
inline constexpr SettingKey kAllowAutoStartUp{
    .name = "allowAutoStartUp", .type = SettingType::Boolean, .defaultFlag = false};
inline constexpr SettingKey kAllowOverridePetScale{
    .name = "allowOverridePetScale", .type = SettingType::Boolean, .defaultFlag = true};
// 0 or less draws no pet; the slider stops at 3, so far beyond is a damaged or mistyped
// file, and above 10 the prepared pictures would not fit in memory.
inline constexpr SettingKey kPetScale{.name = "petScale",
                                      .type = SettingType::Number,
                                      .defaultNumber = 0.6,
                                      .range = {.above = 0, .atMost = 10}};
// The scales the slider offers. A front-end takes a file's scale outside them, and any
// number outside `range`, as the nearer of the two.
inline constexpr double kPetScaleSmallest = 0.5;
inline constexpr double kPetScaleLargest = 3;
// A speed factor per monitor label; 0 or less would stop the pet.
inline constexpr SettingKey kMonitorWalkSpeedMultipliers{
    .name = "monitorWalkSpeedMultipliers", .type = SettingType::NumberMap, .range = {.above = 0}};
inline constexpr SettingKey kSelectedPetName{
    .name = "selectedPetName", .type = SettingType::String, .defaultText = "Pomi"};

// Settings beyond the default file: an older file lacks them, and then each keeps the
// meaning it had before the setting existed.
// The pets on the desktop by name, in order, the first being `selectedPetName`; a file
// without it, or whose first name is not `selectedPetName` (written by an older Pomi that
// changed only the selection), means that one pet alone.
inline constexpr SettingKey kChosenPetNames{.name = "chosenPetNames",
                                            .type = SettingType::TextList};
inline constexpr std::size_t kMostPets = 10;
// Hide the pets of a monitor while a full-screen window covers it.
inline constexpr SettingKey kStepAsideForFullScreen{
    .name = "stepAsideForFullScreen", .type = SettingType::Boolean, .defaultFlag = true};
}  // namespace setting

// Every setting of the default file, in its order.
inline constexpr std::array<SettingKey, 10> kSettingKeys{
    setting::kTheme,
    setting::kLanguage,
    setting::kAllowPetAboveTaskbar,
    setting::kAllowPetInteraction,
    setting::kAllowPetClimbing,
    setting::kAllowAutoStartUp,
    setting::kAllowOverridePetScale,
    setting::kPetScale,
    setting::kMonitorWalkSpeedMultipliers,
    setting::kSelectedPetName,
};

bool hasSettingType(const nlohmann::ordered_json& value, SettingType type);
nlohmann::ordered_json settingDefault(const SettingKey& key);

// The record's value for `key` when it has the right type, else the key's default.
// `record` may be anything; a non-object has no members.
nlohmann::ordered_json settingOrDefault(const nlohmann::ordered_json& record,
                                        const SettingKey& key);

// Every setting at its default, members in table order.
nlohmann::ordered_json defaultSettingsRecord();

}  // namespace pomi::settingkeys
