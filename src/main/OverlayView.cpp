#include "OverlayView.h"

#include "settings/frontend/PageContext.h"
#include "settings/window/SettingWindow.h"

namespace pomi::app {

settings::OverlayViewFactory overlayViewFactory() {
    // THE place where the pet overlay view is made: until PetOverlayView joins the build,
    // the overlay page draws no view and the window stays transparent.
    return [](engine::SceneSetup, QWidget*, settings::ViewErrorHandler) -> QWidget* { return nullptr; };
}

settings::SettingsPageFactory settingsPageFactory() {
    return [](settings::PageContext& page, QWidget* parent, settings::ViewErrorHandler) -> QWidget* {
        // Pomi's pictures are built into the program, under ":/media/Pomi".
        return new settings::SettingWindow(
            settings::SettingWindowServices{page.host, page.settings, page.settingsWriter, page.monitorLayout,
                                            page.localStorage, ":"},
            parent);
    };
}

}  // namespace pomi::app
