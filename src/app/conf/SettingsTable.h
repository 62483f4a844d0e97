#pragma once

#include <array>
#include <string_view>

#include <nlohmann/json.hpp>

namespace pomi::app::conf {

// The JSON type a setting must have; anything else counts as missing.
enum class SettingType {
    String,
    Boolean,
    Number,
    NumberMap,  // an object whose every member is a number
};

struct SettingKey {
    std::string_view name;
    SettingType type;
    std::string_view defaultJson;  // the default value as JSON text
};

// The members of "app" in "settings.json", with their defaults.
namespace setting {
inline constexpr SettingKey kTheme{"theme", SettingType::String, R"("dark")"};
inline constexpr SettingKey kLanguage{"language", SettingType::String, R"("en")"};
inline constexpr SettingKey kAllowPetAboveTaskbar{"allowPetAboveTaskbar", SettingType::Boolean,
                                                  "false"};
inline constexpr SettingKey kAllowPetInteraction{"allowPetInteraction", SettingType::Boolean,
                                                 "true"};
inline constexpr SettingKey kAllowPetClimbing{"allowPetClimbing", SettingType::Boolean, "false"};
inline constexpr SettingKey kAllowAutoStartUp{"allowAutoStartUp", SettingType::Boolean, "false"};
inline constexpr SettingKey kAllowOverridePetScale{"allowOverridePetScale", SettingType::Boolean,
                                                   "true"};
inline constexpr SettingKey kPetScale{"petScale", SettingType::Number, "0.6"};
inline constexpr SettingKey kMonitorWalkSpeedMultipliers{"monitorWalkSpeedMultipliers",
                                                         SettingType::NumberMap, "{}"};
inline constexpr SettingKey kSelectedPetName{"selectedPetName", SettingType::String, R"("Pomi")"};
}  // namespace setting

// Every setting, in the order of the default file.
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

}  // namespace pomi::app::conf
