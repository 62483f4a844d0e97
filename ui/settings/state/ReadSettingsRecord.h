#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/host/PageHost.h"
#include "settings/state/SettingsRecord.h"

namespace pomi::settings {

inline constexpr const char* kSettingsFileName = "settings.json";
inline constexpr const char* kRecordKey = "app";
inline constexpr const char* kMissingSettingsMessage =
    "Could not get data from application settings.";
inline constexpr const char* kDialogTitle = "Pomi Dialog";

// What reading a configuration file gave.
struct RecordRead {
    enum class Outcome {
        Read,         // the file was read; `record` holds the member, if there is one
        FileMissing,  // the user has been told with the message box
        Unreadable,   // the path, the file or its JSON failed; `error` says which
    };
    Outcome outcome = Outcome::Unreadable;
    std::optional<Json> record;  // the member `key`; absent when the file lacks it or it is null
    std::string error;
};

// Reads the member `key` of the configuration file `configName` through the host. A missing
// file shows the message box and answers once the user has closed it. Answers later, on
// the page's thread.
void readSettingsRecord(engine::PageHost& host, const std::string& configName,
                        const std::string& key, std::function<void(const RecordRead& read)> done);

}  // namespace pomi::settings
