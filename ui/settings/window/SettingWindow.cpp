/*
 * Builds the settings page and ties its widgets to the settings state. A click or move on a page
 * goes through a slot into m_changes, m_petEnabled, m_reload or m_import, and what the state then
 * holds comes back through the subscriptions in m_watches, which redraw the part concerned.
 * Pictures take a slower path: the cells and the pet card first show what m_previews has cached,
 * and a later answer fills in the rest or greys the pet. Layout has to come before the watches,
 * since registering most of them draws at once into the page widgets.
 */
#include "settings/window/SettingWindow.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>

#include "engine/host/AppEvent.h"
#include "settings/change/PetsOnDesktop.h"
#include "settings/page/BehaviourSwitches.h"
#include "settings/page/MonitorRows.h"
#include "settings/page/PetCells.h"
#include "settings/page/PreviewFrame.h"
#include "settings/page/SelectedPet.h"
#include "settings/widgets/ElidedLabel.h"
#include "settings/widgets/KitStyle.h"
#include "settings/window/AboutPage.h"
#include "settings/window/DisplayPage.h"
#include "settings/window/GeneralPage.h"
#include "settings/window/NavigationColumn.h"
#include "settings/window/PageHeader.h"
#include "settings/window/PetPage.h"
#include "settings/window/PreviewPictures.h"

namespace pomi::settings {

using engine::DispatchType;

namespace {

// The addPet case leaves the switch and shares the last return with any value outside the
// enumerators. With no default label, a compiler that checks enum switches can point out a kind
// added later.
PetCell::Kind cellKind(PetCellModel::Kind kind) {
    switch (kind) {
        case PetCellModel::Kind::active:
            return PetCell::Kind::active;
        case PetCellModel::Kind::choice:
            return PetCell::Kind::choice;
        case PetCellModel::Kind::unavailable:
            return PetCell::Kind::unavailable;
        case PetCellModel::Kind::addPet:
            break;
    }
    return PetCell::Kind::addPet;
}

// The length is passed along because a string_view need not end in a null character.
QString qText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

// The enumerator's value is used as the index in the page stack, so SettingPageId must keep the
// order in which buildLayout adds the pages.
int pageIndex(SettingPageId page) {
    return static_cast<int>(page);
}

}  // namespace

// The helpers take their references from m_services, not from the parameter, which has been moved
// from by then. That works because m_services is declared first and so initialised first. The
// callback given to m_import draws into pages that do not exist yet, so it may run only after
// buildLayout.
SettingWindow::SettingWindow(SettingWindowServices services, QWidget* parent)
    : QWidget(parent),
      m_services(std::move(services)),
      m_changes(m_services.host, m_services.settings, m_services.settingsWriter,
                m_services.localStorage),
      m_session(m_services.host),
      m_petEnabled(m_services.host, m_services.settings),
      m_reload(m_services.host, m_services.monitorLayout),
      m_import(m_services.host, m_services.settings,
               [this] { guarded([this] { showSelectedPet(); }); }) {
    setObjectName(QStringLiteral("SettingWindow"));
    buildLayout();
    connectActions();
    watchSettings();
    selectPage(m_session.selectedPage());
    // Shows the version the session holds now; the reply to the request below shows it again with
    // what the session holds by then.
    m_aboutPage->showVersion(QString::fromStdString(m_session.version()));
    m_session.requestVersion([this] {
        guarded([this] { m_aboutPage->showVersion(QString::fromStdString(m_session.version())); });
    });
    m_petEnabled.followOverlay();
}

// The members go first, in reverse order of declaration, and the QWidget base deletes the child
// objects after them. m_previews is such a child: its own destructor waits for running decodes and
// drops their answers, so the callbacks holding this window's pointer are not called afterwards.
SettingWindow::~SettingWindow() = default;

void SettingWindow::buildLayout() {
    // On a screen smaller than the page the window is made smaller too: the page keeps its
    // size and scrolls, so every control can still be reached.
    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    m_scroller = new QScrollArea;
    m_scroller->setObjectName(QStringLiteral("SettingWindowScroller"));
    m_scroller->setFrameShape(QFrame::NoFrame);
    m_scroller->setFocusPolicy(Qt::NoFocus);
    // The body grows with the window but never below its minimum size. In a window 500 px wide it
    // stays 650 px wide and the rest is reached by scrolling.
    m_scroller->setWidgetResizable(true);
    m_scroller->setAutoFillBackground(false);
    // Neither the scroller nor its viewport paints a background, so the colour filled in by
    // paintEvent shows through.
    m_scroller->viewport()->setAutoFillBackground(false);
    auto* body = new QWidget;
    body->setMinimumSize(kPageWidth, kPageHeight);
    whole->addWidget(m_scroller);

    auto* columns = new QHBoxLayout(body);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(0);
    m_navigation = new NavigationColumn;
    columns->addWidget(m_navigation);

    auto* content = new QVBoxLayout;
    content->setContentsMargins(20, 16, 20, 0);
    content->setSpacing(16);
    m_header = new PageHeader;
    content->addWidget(m_header);
    m_pages = new QStackedWidget;
    m_pages->setFixedHeight(kContentHeight);
    m_petPage = new PetPage;
    m_displayPage = new DisplayPage;
    m_generalPage = new GeneralPage;
    m_aboutPage = new AboutPage;
    // The order here gives each page its index in the stack, which pageIndex relies on. The stack
    // also becomes the pages' parent and so deletes them.
    for (QWidget* page :
         {static_cast<QWidget*>(m_petPage), static_cast<QWidget*>(m_displayPage),
          static_cast<QWidget*>(m_generalPage), static_cast<QWidget*>(m_aboutPage)}) {
        m_pages->addWidget(page);
    }
    content->addWidget(m_pages);
    // Takes up the spare height of a taller window, so the header and the fixed-height pages stay
    // at the top.
    content->addStretch(1);
    columns->addLayout(content, 1);
    m_scroller->setWidget(body);
    // setWidget fills the body with the toolkit's grey; the page's own colour shows.
    body->setAutoFillBackground(false);
}

QWidget& SettingWindow::contentArea() const {
    return *m_pages;
}

// Each slot does its work inside guarded, because an exception must not pass out of a slot into
// Qt's event loop. The inner lambdas may capture by reference since guarded runs them before it
// returns.
void SettingWindow::connectActions() {
    connect(m_navigation, &NavigationColumn::pageChosen, this,
            [this](SettingPageId page) { guarded([&] { selectPage(page); }); });
    connect(m_petPage, &PetPage::reloadClicked, this, [this] { guarded([&] { m_reload.run(); }); });
    connect(m_petPage, &PetPage::petChosen, this, [this](const QString& name) {
        guarded([&] {
            m_changes.applySettingChange(DispatchType::ChangeSelectedPet, name.toStdString());
        });
    });
    connect(m_petPage, &PetPage::openPetsFolderChosen, this, [this] {
        guarded([&] {
            // The reply may come after this slot has returned, so it is bound to m_lifetime and
            // has a guarded call of its own; the outer one no longer covers it.
            openPetsFolder(m_services.host, m_lifetime.bind([this](const std::string& folder) {
                guarded([&] { m_petPage->showFolderNotOpened(QString::fromStdString(folder)); });
            }));
        });
    });
    connect(m_petPage, &PetPage::packChosen, this, [this](const QString& path) {
        guarded([&] { m_import.importPack(path.toStdString()); });
    });
    connect(m_petPage, &PetPage::petAddedBeside, this, [this](const QString& name) {
        guarded(
            [&] { m_changes.applySettingChange(DispatchType::AddPetBeside, name.toStdString()); });
    });
    connect(m_petPage, &PetPage::petEnabledClicked, this, [this](bool enabled) {
        guarded([&] {
            m_petEnabled.request(enabled);
            // Shows what the settings hold after the request, which need not be the value clicked.
            m_petPage->showPetEnabled(m_services.settings.petVisible());
        });
    });
    connect(m_petPage, &PetPage::scaleMoved, this, [this](double scale) {
        guarded([&] { m_changes.applySettingChange(DispatchType::ChangePetScale, scale); });
    });
    connect(m_displayPage, &DisplayPage::walkSpeedMoved, this,
            [this](const QString& label, double value) {
                guarded([&] {
                    // A slider moves one monitor's speed, but the setting is changed as a whole:
                    // the new value is worked into the current multipliers and the full set is
                    // sent.
                    const WalkSpeedMultipliers changed =
                        withWalkSpeed(m_services.settings.monitorWalkSpeedMultipliers(),
                                      label.toStdString(), value);
                    m_changes.applySettingChange(DispatchType::ChangeMonitorWalkSpeedMultipliers,
                                                 engine::Json(changed));
                });
            });
    connect(m_generalPage, &GeneralPage::launchOnStartupClicked, this, [this](bool enabled) {
        guarded([&] {
            m_changes.applySettingChange(DispatchType::SwitchAutoWindowStartUp, enabled);
            m_generalPage->showLaunchOnStartup(m_services.settings.allowAutoStartUp());
        });
    });
    connect(m_generalPage, &GeneralPage::behaviourSwitchClicked, this,
            [this](std::size_t index, bool enabled) {
                guarded([&] {
                    // at() throws for an index outside the table, and guarded turns that into a
                    // reported error.
                    const BehaviourSwitch& behaviour = kBehaviourSwitches.at(index);
                    m_changes.applySettingChange(behaviour.change, enabled);
                    m_generalPage->showBehaviourSwitch(
                        index, isSwitchedOn(behaviour, m_services.settings));
                });
            });
}

void SettingWindow::watchSettings() {
    SettingsState& settings = m_services.settings;
    // Draws the current value at once, then again at each change. The first drawing is not
    // guarded, so an exception in it leaves the constructor; the later ones are. The captured
    // settings reference names the front-end's object, not a local one, so it still holds after
    // this function returns.
    const auto watch = [this, &settings](SettingsField field, std::function<void()> show) {
        show();
        m_watches.push_back(
            settings.watch(field, [this, show = std::move(show)] { guarded(show); }));
    };
    watch(SettingsField::petVisible,
          [this, &settings] { m_petPage->showPetEnabled(settings.petVisible()); });
    watch(SettingsField::petScale,
          [this, &settings] { m_petPage->showScale(settings.petScale()); });
    watch(SettingsField::defaultPet, [this] { showSelectedPet(); });
    // This and the next two subscriptions are made without a first drawing: showSelectedPet reads
    // all of these fields, and the defaultPet watch above has just called it.
    m_watches.push_back(settings.watch(SettingsField::selectedPetName,
                                       [this] { guarded([this] { showSelectedPet(); }); }));
    m_watches.push_back(settings.watch(SettingsField::unavailablePets,
                                       [this] { guarded([this] { showSelectedPet(); }); }));
    m_watches.push_back(settings.watch(SettingsField::chosenPetNames,
                                       [this] { guarded([this] { showSelectedPet(); }); }));
    // The overlay writes the file when a pet is sent away; this window follows.
    m_watches.push_back(m_services.host.listen(
        engine::appEventText(engine::AppEvent::PetsOnDesktop),
        [this, &settings](const engine::Json& payload) {
            guarded([&] { followPetsOnDesktop(payload, settings, nullptr); });
        }));
    watch(SettingsField::monitorWalkSpeedMultipliers, [this] { showMonitors(); });
    watch(SettingsField::allowAutoStartUp,
          [this, &settings] { m_generalPage->showLaunchOnStartup(settings.allowAutoStartUp()); });
    for (std::size_t index = 0; index < kBehaviourSwitches.size(); ++index) {
        watch(kBehaviourSwitches[index].field, [this, index, &settings] {
            m_generalPage->showBehaviourSwitch(index,
                                               isSwitchedOn(kBehaviourSwitches[index], settings));
        });
    }
}

// Runs the work at once on the calling thread. When guarded calls are nested, the innermost one
// catches the error, so it is reported once and the outer work goes on.
void SettingWindow::guarded(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        reportError(error.what());
    } catch (...) {
        reportError("unknown error");
    }
}

void SettingWindow::reportError(const std::string& error) {
    if (m_services.onError) {
        m_services.onError(error);
        return;
    }
    m_services.host.console().error("[settings] " + error);
}

// The window's own events, painting among them, are later work too.
bool SettingWindow::event(QEvent* event) {
    // Stays true when the handler throws, so an event that failed counts as handled.
    bool handled = true;
    guarded([&] { handled = QWidget::event(event); });
    return handled;
}

// Rebuilds the whole list of cells and the pet card from the current settings, whichever field
// changed. It does not wait for a decode: a picture not cut yet is a null image here and arrives
// later.
void SettingWindow::showSelectedPet() {
    const SettingsState& settings = m_services.settings;
    const std::size_t onDesktop = settings.chosenPetNames().size();
    const bool roomForMore = onDesktop < settingkeys::setting::kMostPets;
    std::vector<PetCellView> cells;
    for (const PetCellModel& model :
         petCells(settings.defaultPet(), m_import.greyedPets(), settings.selectedPetName())) {
        const bool isPet =
            model.kind == PetCellModel::Kind::active || model.kind == PetCellModel::Kind::choice;
        cells.push_back(
            {cellKind(model.kind), QString::fromStdString(model.name),
             QString::fromStdString(model.status),
             model.pet != nullptr ? m_previews->cached(*model.pet) : QImage(),
             model.kind == PetCellModel::Kind::addPet ? QString(kAddPetTip) : QString(),
             !isPet        ? PetCellView::AddBeside::none
             : roomForMore ? PetCellView::AddBeside::offered
                           : PetCellView::AddBeside::atLimit,
             isPet ? QString::fromStdString(addBesideTip(model.name, onDesktop)) : QString(),
             model.pet != nullptr ? cellPictureRequest(*model.pet)
                                  : std::function<void(PetCell&)>()});
    }
    m_petPage->showPetCells(cells);
    m_petPage->showPetsOnDesktop(QString::fromStdString(petsOnDesktopText(onDesktop)));

    const engine::PetDefinition* pet =
        selectedPet(settings.defaultPet(), settings.selectedPetName());
    if (pet == nullptr) {
        m_petPage->showPet({}, {});
        return;
    }
    const QString name = QString::fromStdString(pet->name);
    const QImage cached = m_previews->cached(*pet);
    m_petPage->showPet(name, cached);
    if (cached.isNull()) {
        // The answer comes after this function has returned, when the pet list may have changed,
        // so the callback keeps its own copy of the definition and the name.
        m_previews->request(
            *pet, [this, pet = *pet, name](const QImage& picture, const std::string& error) {
                // Another pet may be on the card by now. If A is chosen and then B, A's picture
                // arrives while the card names B and is not shown, though it stays cached for the
                // next time.
                guarded([&] {
                    if (!error.empty()) {
                        pictureUnreadable(pet, error);
                    } else if (m_petPage->petName().text() == name) {
                        m_petPage->showPet(name, picture);
                    }
                });
            });
    }
}

std::function<void(PetCell&)> SettingWindow::cellPictureRequest(const engine::PetDefinition& pet) {
    return [this, pet](PetCell& cell) {
        // The cells may be rebuilt while the file is decoded. QPointer turns null when its cell is
        // deleted, and the picture is then left in the cache.
        m_previews->request(pet, [this, pet, cell = QPointer<PetCell>(&cell)](
                                     const QImage& picture, const std::string& error) {
            guarded([&] {
                // Checked before the cell, so an unreadable picture greys the pet even when the
                // cell that asked is gone.
                if (!error.empty()) {
                    pictureUnreadable(pet, error);
                } else if (cell) {
                    cell->setPicture(picture);
                }
            });
        });
    };
}

// A picture that passed the header check but cannot be decoded: the pet is greyed with
// the reason, and the log (shared with the overlay, which withdraws it) says so once.
void SettingWindow::pictureUnreadable(const engine::PetDefinition& pet, const std::string& error) {
    SettingsState& settings = m_services.settings;
    if (pet.type != "custom") {
        return;  // a built-in pet lacking a picture only shows none
    }
    // Works on a copy and sets the whole list back at the end, so that the change goes through the
    // setters.
    SettingsState::PetList pets = settings.defaultPet();
    const auto found = std::find_if(pets.begin(), pets.end(), [&](const engine::PetDefinition& p) {
        return p.name == pet.name;
    });
    // The card and a cell can both ask for the same pet, and each gets the error. The first answer
    // removes the pet from the list and the second ends here, without a second entry among the
    // unavailable pets.
    if (found == pets.end()) {
        return;  // greyed already
    }
    m_services.host.hostLog().errorOnce("Pet \"" + pet.name + "\" is not offered: " + error);
    pets.erase(found);
    std::vector<UnavailablePet> unavailable = settings.unavailablePets();
    unavailable.push_back({pet.name, error});
    // Set before the shorter pet list, so between the two calls the pet is in both lists rather
    // than in neither. Both fields are watched, and the cells are redrawn from them.
    settings.setUnavailablePets(std::move(unavailable));
    settings.setDefaultPet(std::move(pets));
}

// The monitors are read from the cache each time the page shows them; the page does not
// watch the cache.
void SettingWindow::showMonitors() {
    m_displayPage->showMonitors(monitorRows(m_services.monitorLayout.virtualDesktop(),
                                            m_services.settings.monitorWalkSpeedMultipliers()));
}

void SettingWindow::selectPage(SettingPageId page) {
    m_session.selectPage(page);
    m_navigation->select(page);
    m_header->setTitle(qText(pageLabel(page)));
    // Entering the page reads the monitors afresh, before the stack turns to it, so it comes up
    // with the present layout.
    if (page == SettingPageId::display) {
        showMonitors();
    }
    m_pages->setCurrentIndex(pageIndex(page));
}

void SettingWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kit::pageBackground());
}

}  // namespace pomi::settings
