/*
 * Makes and replaces the overlay view through a chain of callbacks: wait for the settings load,
 * load the pets, place them. A rebuild enters further back, with the monitor layout and a fresh
 * settings load. Each step carries the generation it began with and stops if a newer rebuild has
 * raised m_generation.
 */
#include "settings/frontend/PetOverlaySlot.h"

#include <exception>

#include "engine/host/AppEvent.h"
#include "settings/change/PetsOnDesktop.h"
#include "settings/frontend/FillParent.h"
#include "settings/state/LoadSettings.h"
#include "settings/state/PetLoads.h"
#include "settings/state/SceneSettingsFrom.h"

namespace pomi::settings {

PetOverlaySlot::PetOverlaySlot(PageContext& page, OverlayViewFactory makeView,
                               ViewErrorHandler onError, QWidget* parent)
    : QWidget(parent),
      m_page(page),
      m_makeView(std::move(makeView)),
      m_onError(std::move(onError)) {
    setObjectName(QStringLiteral("PetOverlaySlot"));
    new FillParent(*this);
    m_petsOnDesktop = m_page.host.listen(
        engine::appEventText(engine::AppEvent::PetsOnDesktop), [this](const engine::Json& payload) {
            followPetsOnDesktop(payload, m_page.settings, &m_page.settingsWriter);
        });
    // Starts as generation 0; a rebuild before the load settles makes it 1, and this first build
    // then does nothing.
    buildWhenSettled(m_generation);
}

void PetOverlaySlot::rebuild() {
    // With two quick rebuilds, numbered 1 and 2, replies for 1 find m_generation at 2 and stop.
    const int generation = ++m_generation;
    m_settledWait.reset();
    destroyView();
    m_page.monitorLayout.refresh(m_page.host, m_lifetime.bind([this, generation] {
        if (generation != m_generation) {
            return;
        }
        // The outcome is ignored: after a failed load the view is still built, from the state as
        // it stands.
        loadSettings(m_page.host, m_page.settings, m_lifetime.bind([this, generation](LoadOutcome) {
            if (generation == m_generation) {
                buildWhenSettled(generation);
            }
        }));
    }));
}

void PetOverlaySlot::buildWhenSettled(int generation) {
    m_settledWait =
        m_page.settingsLoad.whenSettled(m_lifetime.bind([this, generation] { build(generation); }));
}

void PetOverlaySlot::build(int generation) {
    if (generation != m_generation) {
        return;
    }
    destroyView();
    loadPets(m_page.host, m_page.settings, m_lifetime.bind([this, generation] {
        if (generation == m_generation) {
            placePets(generation);
        }
    }));
}

void PetOverlaySlot::placePets(int generation) {
    if (generation != m_generation) {
        return;
    }
    destroyView();
    // Without pets the slot stays empty until a later build finds some.
    if (m_page.settings.pets().empty()) {
        return;
    }
    engine::SceneSetup setup{m_page.host,
                             m_page.mood,
                             m_page.monitorLayout.mapping(),
                             m_page.monitorLayout.virtualDesktop(),
                             sceneSettingsFrom(m_page.settings),
                             m_page.settings.pets()};
    // The old view is already gone, so a factory that throws leaves m_view null and the error goes
    // to the handler.
    try {
        m_view = m_makeView(std::move(setup), this, m_onError);
    } catch (const std::exception& error) {
        m_onError(error.what());
        return;
    } catch (...) {
        m_onError("unknown error");
        return;
    }
    if (m_view) {
        new FillParent(*m_view);
        m_view->show();
    }
}

// Deleting clears the QPointer, so calling this again without a new view does nothing.
void PetOverlaySlot::destroyView() {
    // At once, not later: the next view must never live beside this one.
    delete m_view.data();
}

}  // namespace pomi::settings
