#include <gtest/gtest.h>

#include <charconv>
#include <string>

#include "DefaultSettingsFile.h"
#include "settingkeys/SettingsTable.h"
#include "settings/state/SettingsRecord.h"

namespace pomi::settings {
namespace {

using settingkeys::kSettingKeys;
using settingkeys::SettingKey;
using settingkeys::SettingType;

// A key's default as the file spells it, read from the table's typed fields alone.
std::string defaultText(const SettingKey& key) {
    switch (key.type) {
        case SettingType::String:
            return "\"" + std::string(key.defaultText) + "\"";
        case SettingType::Boolean:
            return key.defaultFlag ? "true" : "false";
        case SettingType::Number: {
            char digits[32];
            const auto end = std::to_chars(digits, digits + sizeof digits, key.defaultNumber).ptr;
            return std::string(digits, end);
        }
        case SettingType::NumberMap:
            return "{}";
        case SettingType::TextList:
            return "[]";
    }
    return "?";
}

// The one table, the default settings file the host writes and the front-end's default
// record agree to the byte: names, order and defaults.
TEST(SettingsTableTest, TheDefaultSettingsFileIsTheTable) {
    std::string fromTable = R"({"app":{)";
    for (const SettingKey& key : kSettingKeys) {
        fromTable += "\"" + std::string(key.name) + "\":" + defaultText(key) + ",";
    }
    fromTable.back() = '}';
    fromTable += "}";
    EXPECT_EQ(fromTable, test::kDefaultSettingsFile);

    EXPECT_EQ(Json({{"app", settingkeys::defaultSettingsRecord()}}).dump(),
              test::kDefaultSettingsFile)
        << "the host's default record";
    EXPECT_EQ(Json({{"app", toJson(SettingsRecord{})}}).dump(), test::kDefaultSettingsFile)
        << "the front-end's default record";
}

}  // namespace
}  // namespace pomi::settings
