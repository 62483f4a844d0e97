#pragma once

#include "engine/host/PageHost.h"
#include "settings/state/SettingsState.h"
#include "settings/state/SettingsWriter.h"

namespace pomi::settings {

// The overlay's word to every window after a pet was sent away from the desktop
// (AppEvent::PetsOnDesktop) is {"pets": [the kinds left, in order]}.
// Takes the pets left into the state, the first as the selected pet, and, given a writer,
// into the settings file. Anything but a list of one or more names changes nothing.
void followPetsOnDesktop(const engine::Json& payload, SettingsState& state, SettingsWriter* writer);

}  // namespace pomi::settings
