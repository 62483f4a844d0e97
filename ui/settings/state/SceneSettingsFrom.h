#pragma once

#include "engine/scene/SceneSettings.h"
#include "settings/state/SettingsState.h"

namespace pomi::settings {

// The six settings a new overlay scene starts from.
engine::SceneSettings sceneSettingsFrom(const SettingsState& state);

}  // namespace pomi::settings
