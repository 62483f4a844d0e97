#include "OverlayView.h"

#include "overlay/PetOverlayView.h"
#include "settings/frontend/EmptySettingsPage.h"

namespace pomi::app {

settings::OverlayViewFactory overlayViewFactory() {
    return [](engine::SceneSetup setup, QWidget* parent, settings::ViewErrorHandler onError) -> QWidget* {
        return new overlay::PetOverlayView(std::move(setup), parent, std::move(onError));
    };
}

settings::SettingsPageFactory settingsPageFactory() {
    return [](settings::PageContext&, QWidget* parent, settings::ViewErrorHandler) -> QWidget* {
        return new settings::EmptySettingsPage(parent);
    };
}

}  // namespace pomi::app
