#pragma once

#include "settings/frontend/ViewFactories.h"

namespace pomi::app {

// The pet overlay view the "/" page draws.
settings::OverlayViewFactory overlayViewFactory();

// The settings page the "/setting" page draws.
settings::SettingsPageFactory settingsPageFactory();

}  // namespace pomi::app
