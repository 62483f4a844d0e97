#pragma once

#include <functional>

#include "engine/host/PageHost.h"
#include "settings/state/SettingsState.h"

namespace pomi::settings {

inline constexpr const char* kSettingsUndefined = "Settings is undefined";

// How one try of the settings load ended.
enum class LoadOutcome {
    Loaded,
    // Worth another try: the file is missing (the user may put it back) or the start-up
    // registration could not be asked.
    TryAgain,
    // The file is there but cannot be used (not readable, not JSON, no "app" object):
    // reading it again gives the same, so the state starts from the defaults at once.
    Unusable,
};

// One try of the settings load: fills the persisted fields of `state` from "settings.json",
// each key checked on its own (RecordReading.h). Without a record it logs "Settings is
// undefined" with the reason, once per start whichever window meets it; a value that had
// to be replaced is said on the console and logged once too. `done` gets the outcome,
// later on the page's thread.
void loadSettings(engine::PageHost& host, SettingsState& state,
                  std::function<void(LoadOutcome outcome)> done);

}  // namespace pomi::settings
