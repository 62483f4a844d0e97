/*
 * Starts the loads a window needs, then makes the one view its route asks for. A reload event
 * reads the default pets again and has the overlay slot, if there is one, replace its view.
 */
#include "settings/frontend/AppRoot.h"

#include "engine/host/AppEvent.h"
#include "settings/frontend/FillParent.h"
#include "settings/frontend/PetOverlaySlot.h"
#include "settings/frontend/SettingsPageSlot.h"
#include "settings/state/PetLoads.h"

namespace pomi::settings {

AppRoot::AppRoot(PageContext& page, const FrontEndViews& views,
                 const std::function<ViewErrorHandler(std::string viewTrace)>& errorsFor,
                 QWidget* parent)
    : QWidget(parent), m_page(page) {
    setObjectName(QStringLiteral("AppRoot"));
    new FillParent(*this);
    // Started before any view is made, because the overlay slot's constructor already waits for
    // this load to settle.
    page.settingsLoad.start();
    loadDefaultPets(page.host, page.settings, [] {});
    const std::string reloadEvent = engine::appEventText(engine::AppEvent::PetReload);
    m_reloadListener = page.host.listen(reloadEvent, m_lifetime.bind([this](const engine::Json&) {
        ++m_reloadCount;
        // The pet list file may have been edited since: read it again.
        loadDefaultPets(m_page.host, m_page.settings, [] {});
        // Null on any route but the overlay's; there a reload just counts and reads the list.
        if (m_overlay) {
            m_overlay->rebuild();
        }
    }));
    if (page.route == kOverlayRoute) {
        m_overlay =
            new PetOverlaySlot(page, views.overlayView, errorsFor("AppRoot > overlay view"), this);
    } else if (page.route == kSettingsRoute) {
        m_settingsPage = new SettingsPageSlot(page, views.settingsPage,
                                              errorsFor("AppRoot > settings page"), this);
    }
}

}  // namespace pomi::settings
