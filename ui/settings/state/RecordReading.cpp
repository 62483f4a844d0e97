/*
 * Turns the raw JSON record into a SettingsRecord by running a fixed table of readers, one per
 * key, over a record that starts out holding the defaults. The helpers `text`, `flag`, `names`,
 * `petScale` and `multipliers` build those readers; each checks the JSON type before storing and
 * otherwise reports through `complain`, leaving the default in place. readSettingsValues drives
 * the table and also notes whether the start-up flag was usable. One bad value therefore does not
 * affect the other keys.
 */
#include "settings/state/RecordReading.h"

#include <cmath>
#include <sstream>
#include <vector>

namespace pomi::settings {

namespace {

using Complain = std::function<void(const std::string&)>;

// Stream formatting drops trailing zeros, so 2.0 reads as 2 where std::to_string would give
// 2.000000.
std::string numberText(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

std::string found(const Json& value) {
    const std::string text = value.dump();
    // The cut leaves room for the dots: 61 bytes become 57 plus 3, which is 60, the longest text
    // passed through whole.
    return text.size() > 60 ? text.substr(0, 57) + "..." : text;
}

// `fallback` is only wording for the message; storing nothing is what makes the default stand.
void refuse(const Complain& complain, const std::string& key, const std::string& expected,
            const Json& value, const std::string& fallback) {
    complain("settings.json: " + key + " must be " + expected + ", found " + found(value) +
             "; using " + fallback);
}

// One key of the record: how its value is checked and stored.
struct KeyReader {
    std::string key;
    // Stores a usable value and returns true; otherwise reports it and returns false.
    std::function<bool(const Json& value, SettingsRecord& record, const Complain& complain)> read;
};

// The pointer to member lets one function serve several string fields. When a value is refused,
// the field still holds its default, because no other reader writes to it, and so the message can
// quote the field itself.
KeyReader text(const settingkeys::SettingKey& setting, std::string SettingsRecord::*field) {
    const std::string key(setting.name);
    return {key, [key, field](const Json& value, SettingsRecord& record, const Complain& complain) {
                if (!value.is_string()) {
                    refuse(complain, key, "a string", value, "\"" + record.*field + "\"");
                    return false;
                }
                record.*field = value.get<std::string>();
                return true;
            }};
}

// `fallback` replaces the wording when the record's default is not what will apply, as with the
// start-up flag, which the registration decides. Left null, the message names the field's default
// as true or false.
KeyReader flag(const settingkeys::SettingKey& setting, bool SettingsRecord::*field,
               const char* fallback = nullptr) {
    const std::string key(setting.name);
    return {key, [key, field, fallback](const Json& value, SettingsRecord& record,
                                        const Complain& complain) {
                if (!value.is_boolean()) {
                    refuse(complain, key, "true or false", value,
                           fallback != nullptr ? fallback : (record.*field ? "true" : "false"));
                    return false;
                }
                record.*field = value.get<bool>();
                return true;
            }};
}

// A finite number in the key's range.
bool inRange(const Json& value, const settingkeys::SettingKey& setting) {
    // The type test comes first because asking a JSON string for a double throws.
    return value.is_number() && std::isfinite(value.get<double>()) &&
           setting.range.holds(value.get<double>());
}

// An out-of-range scale is reported but still counts as used, since a limit is stored in its
// place; only a value that is not a finite number leaves the default. Both comparisons are strict,
// so a scale equal to a limit is kept without a message.
KeyReader petScale() {
    const std::string key(setting::kPetScale.name);
    return {key, [key](const Json& value, SettingsRecord& record, const Complain& complain) {
                if (!value.is_number() || !std::isfinite(value.get<double>())) {
                    refuse(complain, key, "a number", value, numberText(record.petScale));
                    return false;
                }
                const double scale = value.get<double>();
                if (scale > kMaxPetScale) {
                    complain("settings.json: petScale " + numberText(scale) + " is above " +
                             numberText(kMaxPetScale) + ", the largest the slider offers; using " +
                             numberText(kMaxPetScale));
                    record.petScale = kMaxPetScale;
                } else if (scale < kMinPetScale) {
                    complain("settings.json: petScale " + numberText(scale) + " is below " +
                             numberText(kMinPetScale) + ", the smallest the slider offers; using " +
                             numberText(kMinPetScale));
                    record.petScale = kMinPetScale;
                } else {
                    record.petScale = scale;
                }
                return true;
            }};
}

// Entries are judged one by one. With {"A": 1.5, "B": "fast"}, A is stored as 1.5 and B is
// reported and skipped; the result is still true, because the object itself was usable.
KeyReader multipliers() {
    return {std::string(setting::kMonitorWalkSpeedMultipliers.name),
            [](const Json& value, SettingsRecord& record, const Complain& complain) {
                const settingkeys::SettingKey& setting = setting::kMonitorWalkSpeedMultipliers;
                if (!value.is_object()) {
                    refuse(complain, std::string(setting.name),
                           "an object of monitor labels and numbers", value, "{}");
                    return false;
                }
                for (const auto& [label, factor] : value.items()) {
                    if (!inRange(factor, setting)) {
                        complain("settings.json: the walking speed of monitor \"" + label +
                                 "\" must be a number above " + numberText(setting.range.above) +
                                 ", found " + found(factor) + "; using 1");
                        // Nothing is stored for this label; the factor of 1 named in the message
                        // stands for a missing entry.
                        continue;
                    }
                    record.monitorWalkSpeedMultipliers[label] = factor.get<double>();
                }
                return true;
            }};
}

KeyReader names(const settingkeys::SettingKey& setting,
                std::vector<std::string> SettingsRecord::*field) {
    const std::string key(setting.name);
    return {key, [key, field](const Json& value, SettingsRecord& record, const Complain& complain) {
                // Checked before the conversion below, which throws if an element is not a string.
                // On refusal the list stays empty here; the selected pet named in the message is
                // not filled in by this function.
                if (!settingkeys::hasSettingType(value, settingkeys::SettingType::TextList)) {
                    refuse(complain, key, "a list of pet names", value, "the selected pet alone");
                    return false;
                }
                record.*field = value.get<std::vector<std::string>>();
                return true;
            }};
}

// Built on the first call and shared by later ones. A setting without a row here is never read
// from the file, and the order of the rows, not that of the file, sets the order of the
// complaints.
const std::vector<KeyReader>& keyReaders() {
    static const std::vector<KeyReader> readers{
        text(setting::kTheme, &SettingsRecord::theme),
        text(setting::kLanguage, &SettingsRecord::language),
        flag(setting::kAllowPetAboveTaskbar, &SettingsRecord::allowPetAboveTaskbar),
        flag(setting::kAllowPetInteraction, &SettingsRecord::allowPetInteraction),
        flag(setting::kAllowPetClimbing, &SettingsRecord::allowPetClimbing),
        flag(setting::kAllowAutoStartUp, &SettingsRecord::allowAutoStartUp,
             "the start-up registration"),
        flag(setting::kAllowOverridePetScale, &SettingsRecord::allowOverridePetScale),
        petScale(),
        multipliers(),
        text(setting::kSelectedPetName, &SettingsRecord::selectedPetName),
        names(setting::kChosenPetNames, &SettingsRecord::chosenPetNames),
        flag(setting::kStepAsideForFullScreen, &SettingsRecord::stepAsideForFullScreen),
    };
    return readers;
}

}  // namespace

RecordReading readSettingsValues(const Json& record, const Complain& complain) {
    RecordReading reading;
    for (const KeyReader& reader : keyReaders()) {
        const auto value = record.find(reader.key);
        // Skipping here keeps `autoStartGiven` false when the start-up key is absent or null.
        if (value == record.end() || value->is_null()) {
            continue;
        }
        const bool used = reader.read(*value, reading.record, complain);
        // Records whether the value was usable, not what it was: a file that says false gives
        // `autoStartGiven` true with the flag false, while the text "false" is refused and leaves
        // it false.
        if (reader.key == setting::kAllowAutoStartUp.name) {
            reading.autoStartGiven = used;
        }
    }
    return reading;
}

}  // namespace pomi::settings
