/*
 * Checks JSON values against the type a setting declares and supplies defaults in their place.
 * settingOrDefault joins the two halves: hasSettingType decides whether a stored value is kept,
 * and settingDefault builds the replacement. Their switches must cover the same types, so that
 * each default passes its own check.
 */
#include "settingkeys/SettingsTable.h"

#include <algorithm>
#include <string>

namespace pomi::settingkeys {

bool hasSettingType(const nlohmann::ordered_json& value, SettingType type) {
    switch (type) {
        case SettingType::String:
            return value.is_string();
        case SettingType::Boolean:
            return value.is_boolean();
        case SettingType::Number:
            return value.is_number();
        case SettingType::NumberMap:
            // One wrong member rejects the whole map: {"a": 1.5, "b": "2"} fails because of b,
            // while an empty object passes.
            return value.is_object() &&
                   std::all_of(value.begin(), value.end(),
                               [](const nlohmann::ordered_json& item) { return item.is_number(); });
        case SettingType::TextList:
            return value.is_array() &&
                   std::all_of(value.begin(), value.end(),
                               [](const nlohmann::ordered_json& item) { return item.is_string(); });
    }
    return false;
}

nlohmann::ordered_json settingDefault(const SettingKey& key) {
    switch (key.type) {
        case SettingType::String:
            return std::string(key.defaultText);
        case SettingType::Boolean:
            return key.defaultFlag;
        case SettingType::Number:
            return key.defaultNumber;
        case SettingType::NumberMap:
            return nlohmann::ordered_json::object();
        case SettingType::TextList:
            return nlohmann::ordered_json::array();
    }
    return nullptr;
}

nlohmann::ordered_json settingOrDefault(const nlohmann::ordered_json& record,
                                        const SettingKey& key) {
    if (record.is_object()) {
        const auto found = record.find(std::string(key.name));
        // A member stored as null fails the type check, so it gives the default just as an absent
        // one does.
        if (found != record.end() && hasSettingType(*found, key.type)) {
            return *found;
        }
    }
    return settingDefault(key);
}

nlohmann::ordered_json defaultSettingsRecord() {
    nlohmann::ordered_json record = nlohmann::ordered_json::object();
    for (const SettingKey& key : kSettingKeys) {
        // ordered_json appends each new name, which keeps the table's order. Settings outside
        // kSettingKeys, such as chosenPetNames, do not appear in the record.
        record[std::string(key.name)] = settingDefault(key);
    }
    return record;
}

}  // namespace pomi::settingkeys
