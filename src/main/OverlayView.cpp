#include "OverlayView.h"

#include "overlay/PetOverlayView.h"
#include "settings/frontend/PageContext.h"
#include "settings/window/SettingWindow.h"

namespace pomi::app {

settings::OverlayViewFactory overlayViewFactory() {
    return [](engine::SceneSetup setup, QWidget* parent,
              settings::ViewErrorHandler onError) -> QWidget* {
        return new overlay::PetOverlayView(std::move(setup), parent, std::move(onError));
    };
}

settings::SettingsPageFactory settingsPageFactory() {
    return [](settings::PageContext& page, QWidget* parent,
              settings::ViewErrorHandler onError) -> QWidget* {
        // Pomi's pictures are built into the program, under ":/media/Pomi".
        return new settings::SettingWindow(
            settings::SettingWindowServices{page.host, page.settings, page.settingsWriter,
                                            page.monitorLayout, page.localStorage, ":",
                                            std::move(onError)},
            parent);
    };
}

}  // namespace pomi::app
