#pragma once

#include <functional>

#include "engine/host/PageHost.h"
#include "settings/state/SettingsState.h"

namespace pomi::settings {

inline constexpr const char* kSettingsUndefined = "Settings is undefined";

// One try of the settings load: fills the persisted fields of `state` from "settings.json",
// each key checked on its own (RecordReading.h). Without a record it logs "Settings is
// undefined" and fails; so does a failed start-up registration query. `done` gets whether
// it loaded, later on the page's thread.
void loadSettings(engine::PageHost& host, SettingsState& state,
                  std::function<void(bool loaded)> done);

}  // namespace pomi::settings
