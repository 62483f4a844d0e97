#pragma once

#include <functional>
#include <string>

#include <QWidget>

#include "engine/scene/SceneSetup.h"

namespace pomi::settings {

struct PageContext;

// A view reports an exception that escaped its frame loop or painting through this.
using ViewErrorHandler = std::function<void(const std::string& error)>;

// Makes the pet overlay view of the "/" route. The view calls `onError` when an exception
// escapes its frame loop or painting; it may also throw while it is being made.
using OverlayViewFactory =
    std::function<QWidget*(engine::SceneSetup setup, QWidget* parent, ViewErrorHandler onError)>;

// Makes the settings page of the "/setting" route, with the same error rules.
using SettingsPageFactory =
    std::function<QWidget*(PageContext& page, QWidget* parent, ViewErrorHandler onError)>;

// The views a front-end draws, given by whoever assembles the application.
struct FrontEndViews {
    OverlayViewFactory overlayView;
    SettingsPageFactory settingsPage;
};

}  // namespace pomi::settings
