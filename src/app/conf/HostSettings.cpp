/*
 * Reads the settings file straight from disk and picks out the few values the host needs. It
 * doesn't go through FileStore, so changes not yet saved there are not seen. Fallbacks come from
 * two places: the struct's own initialisers when the whole file is unusable, and
 * `settingOrDefault` when a single key is; a default changed in one has to be changed in the other
 * to match.
 */
#include "app/conf/HostSettings.h"

#include <nlohmann/json.hpp>

#include "app/conf/FileNames.h"
#include "app/conf/TextFile.h"
#include "app/log/Targets.h"
#include "files/PathText.h"
#include "json/JsonNesting.h"
#include "settingkeys/SettingsTable.h"

namespace pomi::app::conf {
namespace {

namespace setting = settingkeys::setting;
using settingkeys::settingOrDefault;

void logReadError(log::Logger& logger, const std::string& error) {
    logger.error(log::target::kConf, "Error reading settings.json: " + error);
}

}  // namespace

HostSettings readHostSettings(const ConfigFolder& folder, log::Logger& logger) {
    const std::filesystem::path path = folder.filePath(kSettingsFileName);
    const Result<std::string> text = readTextFile(path);
    if (!text) {
        logReadError(logger, text.error());
        return {};
    }
    if (json::textNestedTooDeep(text.value())) {
        logReadError(logger,
                     "cannot parse " + files::pathForMessage(path) + ": " + json::nestingError());
        return {};
    }
    nlohmann::ordered_json file;
    try {
        file = nlohmann::ordered_json::parse(text.value());
    } catch (const nlohmann::ordered_json::exception& error) {
        // Not only syntax: a number too large for a double is an out-of-range error.
        logReadError(logger, "cannot parse " + files::pathForMessage(path) + ": " + error.what());
        return {};
    }

    // The object test must come first, since indexing an array by name would throw outside the try
    // block. A file holding [1] gives a null `app`, and each setting then takes its default.
    const nlohmann::ordered_json app =
        file.is_object() && file.contains("app") ? file["app"] : nlohmann::ordered_json();
    // The typed reads throw on a mismatch, so they rely on `settingOrDefault` returning a value of
    // the setting's type.
    return HostSettings{
        .theme = settingOrDefault(app, setting::kTheme).get<std::string>(),
        .language = settingOrDefault(app, setting::kLanguage).get<std::string>(),
        .allowPetAboveTaskbar = settingOrDefault(app, setting::kAllowPetAboveTaskbar).get<bool>(),
        .allowPetInteraction = settingOrDefault(app, setting::kAllowPetInteraction).get<bool>(),
    };
}

}  // namespace pomi::app::conf
