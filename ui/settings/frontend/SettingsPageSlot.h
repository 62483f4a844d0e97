#pragma once

#include <QPointer>
#include <QWidget>

#include "settings/frontend/PageContext.h"
#include "settings/frontend/ViewFactories.h"

namespace pomi::settings {

// The "/setting" route: the loading placeholder covers the window until the settings page
// has been built, on the next turn of the event loop.
class SettingsPageSlot final : public QWidget {
public:
    SettingsPageSlot(PageContext& page, SettingsPageFactory makePage, ViewErrorHandler onError,
                     QWidget* parent);

    QWidget* page() const { return m_pageView; }
    QWidget* placeholder() const { return m_placeholder; }

private:
    void buildPage();

    PageContext& m_page;
    SettingsPageFactory m_makePage;
    ViewErrorHandler m_onError;
    QPointer<QWidget> m_placeholder;
    QPointer<QWidget> m_pageView;
};

}  // namespace pomi::settings
