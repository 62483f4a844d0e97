#pragma once

#include <QPointer>
#include <QWidget>

#include "settings/frontend/PageContext.h"
#include "settings/frontend/PetOverlaySlot.h"
#include "settings/frontend/SettingsPageSlot.h"
#include "settings/frontend/ViewFactories.h"
#include "settings/state/Lifetime.h"

namespace pomi::settings {

// A window's root view: starts the "settings" and "defaultPets" loads, counts "pet-reload"
// events (each one rebuilds the overlay view) and draws by route: "/" the pet overlay,
// "/setting" the settings page, anything else nothing.
class AppRoot final : public QWidget {
public:
    // `errorsFor` gives each view the handler through which it reports its errors.
    AppRoot(PageContext& page, const FrontEndViews& views,
            const std::function<ViewErrorHandler(std::string viewTrace)>& errorsFor,
            QWidget* parent);

    int reloadCount() const { return m_reloadCount; }
    PetOverlaySlot* overlay() const { return m_overlay; }
    SettingsPageSlot* settingsPage() const { return m_settingsPage; }

private:
    PageContext& m_page;
    int m_reloadCount = 0;
    QPointer<PetOverlaySlot> m_overlay;
    QPointer<SettingsPageSlot> m_settingsPage;
    engine::Subscription m_reloadListener;
    Lifetime m_lifetime;  // last: pending events stop here first
};

inline constexpr const char* kOverlayRoute = "/";
inline constexpr const char* kSettingsRoute = "/setting";

}  // namespace pomi::settings
