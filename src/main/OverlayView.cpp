#include "OverlayView.h"

#include "settings/frontend/EmptySettingsPage.h"

namespace pomi::app {

settings::OverlayViewFactory overlayViewFactory() {
    // THE place where the pet overlay view is made: until PetOverlayView joins the build,
    // the overlay page draws no view and the window stays transparent.
    return [](engine::SceneSetup, QWidget*, settings::ViewErrorHandler) -> QWidget* { return nullptr; };
}

settings::SettingsPageFactory settingsPageFactory() {
    return [](settings::PageContext&, QWidget* parent, settings::ViewErrorHandler) -> QWidget* {
        return new settings::EmptySettingsPage(parent);
    };
}

}  // namespace pomi::app
