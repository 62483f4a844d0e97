#pragma once

#include <string>

#include "engine/behaviour/Mood.h"
#include "engine/host/PageHost.h"
#include "engine/monitors/MonitorLayoutCache.h"
#include "settings/state/LocalStorage.h"
#include "settings/state/Scheduler.h"
#include "settings/state/SettingsLoad.h"
#include "settings/state/SettingsState.h"
#include "settings/state/SettingsWriter.h"

namespace pomi::settings {

// What the views of one window share; owned by the window's front-end.
struct PageContext {
    engine::PageHost& host;
    const std::string route;
    SettingsState& settings;
    SettingsLoad& settingsLoad;
    SettingsWriter& settingsWriter;  // writeSetting of this window, ordered
    engine::MonitorLayoutCache& monitorLayout;
    engine::Mood& mood;  // the overlay's mood, kept across its scenes
    LocalStorage& localStorage;
    Scheduler& scheduler;
};

}  // namespace pomi::settings
