#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "engine/host/PageHost.h"
#include "engine/monitors/MonitorLayoutCache.h"
#include "settings/change/SettingChanges.h"
#include "settings/page/PageSession.h"
#include "settings/page/PetEnabledSwitch.h"
#include "settings/page/PetImport.h"
#include "settings/page/ReloadSequence.h"
#include "settings/page/SettingPages.h"
#include "settings/state/Lifetime.h"
#include "settings/state/LocalStorage.h"
#include "settings/state/SettingsState.h"
#include "settings/state/SettingsWriter.h"
#include "settings/widgets/PetCell.h"
#include "settings/window/PreviewPictures.h"

class QScrollArea;
class QStackedWidget;

namespace pomi::settings {

class AboutPage;
class DisplayPage;
class GeneralPage;
class NavigationColumn;
class PageHeader;
class PetPage;

// What the settings page is made with; all of it belongs to the window's front-end.
struct SettingWindowServices {
    engine::PageHost& host;
    SettingsState& settings;
    SettingsWriter& settingsWriter;
    engine::MonitorLayoutCache& monitorLayout;
    LocalStorage& localStorage;
    std::string assetRoot;  // where the pets' asset addresses resolve (":" in the program)
    // Told of an error thrown once the page is built (a click, a settings change, a
    // painting), so that the window's error screen shows instead of the program ending.
    std::function<void(const std::string& error)> onError = {};
};

// The settings window's page: the navigation column and the selected page under its
// header, in a content area exactly 370 px high. It shows the settings state and changes
// it only through applySettingChange, "Pet enabled" and "Reload". It lives as long as the
// window's front-end: hiding the window keeps it as it is.
class SettingWindow final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kContentHeight = 370;
    // The size the page is laid out for; a smaller window scrolls it.
    static constexpr int kPageWidth = 650;
    static constexpr int kPageHeight = 450;

    SettingWindow(SettingWindowServices services, QWidget* parent = nullptr);
    ~SettingWindow() override;

    void selectPage(SettingPageId page);
    SettingPageId selectedPage() const { return m_session.selectedPage(); }

    NavigationColumn& navigation() const { return *m_navigation; }
    PageHeader& header() const { return *m_header; }
    QWidget& contentArea() const;
    QScrollArea& scroller() const { return *m_scroller; }
    PetPage& petPage() const { return *m_petPage; }
    DisplayPage& displayPage() const { return *m_displayPage; }
    GeneralPage& generalPage() const { return *m_generalPage; }
    AboutPage& aboutPage() const { return *m_aboutPage; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Runs the page's later work; what it throws goes to onError, not into the event loop.
    void guarded(const std::function<void()>& work);
    void reportError(const std::string& error);

    void buildLayout();
    void connectActions();
    void watchSettings();
    void showSelectedPet();
    // Asks for a cell's picture once it is drawn.
    std::function<void(PetCell& cell)> cellPictureRequest(const engine::PetDefinition& pet);
    void pictureUnreadable(const engine::PetDefinition& pet, const std::string& error);
    void showMonitors();

    SettingWindowServices m_services;
    SettingChanges m_changes;
    PageSession m_session;
    PetEnabledSwitch m_petEnabled;
    ReloadSequence m_reload;
    PetImport m_import;
    PreviewPictures* m_previews = new PreviewPictures(m_services.assetRoot, this);

    QScrollArea* m_scroller = nullptr;
    NavigationColumn* m_navigation = nullptr;
    PageHeader* m_header = nullptr;
    QStackedWidget* m_pages = nullptr;
    PetPage* m_petPage = nullptr;
    DisplayPage* m_displayPage = nullptr;
    GeneralPage* m_generalPage = nullptr;
    AboutPage* m_aboutPage = nullptr;
    std::vector<engine::Subscription> m_watches;  // stop before anything they call goes
    Lifetime m_lifetime;                          // last: replies after the page is gone stop here
};

}  // namespace pomi::settings
