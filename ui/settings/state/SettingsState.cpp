/*
 * Holds a window's settings in memory and calls the watchers of a field when it is set. Most
 * setters go through `assign`, which ignores a value equal to the current one; the setters of the
 * three pet lists store and notify regardless. Watchers live in a shared table that subscriptions
 * refer to weakly, so a subscription may safely be dropped after the state is gone.
 */
#include "settings/state/SettingsState.h"

#include "engine/BuiltInPets.h"
#include "settings/state/SettingsRecord.h"

namespace pomi::settings {

// Ids only grow and are not reused, so the map's order is the order of registration, and a stale
// id cannot match a newer watcher.
struct SettingsState::Watchers {
    struct Entry {
        SettingsField field;
        // Shared so that a listener which removes its own entry stays alive until its call
        // returns.
        std::shared_ptr<Listener> listener;
    };
    std::uint64_t nextId = 1;
    std::map<std::uint64_t, Entry> entries;
};

SettingsState::SettingsState(const LocalStorage& localStorage)
    : m_watchers(std::make_shared<Watchers>()) {
    const SettingsRecord defaults;
    // Language and theme prefer what local storage holds; the other settings start from the
    // default record.
    m_language = localStorage.item("language").value_or(defaults.language);
    m_theme = localStorage.item("theme").value_or(defaults.theme);
    m_allowPetAboveTaskbar = defaults.allowPetAboveTaskbar;
    m_allowAutoStartUp = defaults.allowAutoStartUp;
    m_allowPetInteraction = defaults.allowPetInteraction;
    m_allowPetClimbing = defaults.allowPetClimbing;
    m_allowOverridePetScale = defaults.allowOverridePetScale;
    m_petScale = defaults.petScale;
    m_monitorWalkSpeedMultipliers = defaults.monitorWalkSpeedMultipliers;
    m_selectedPetName = defaults.selectedPetName;
    // The default record's own list is empty, so the choice starts as the one default pet.
    m_chosenPetNames = {defaults.selectedPetName};
    m_stepAsideForFullScreen = defaults.stepAsideForFullScreen;
    m_defaultPet = engine::builtInPets();
}

SettingsState::~SettingsState() = default;

// The value is stored before the notification, so a listener that reads the field sees the new
// one. Setting a theme that is already set calls nobody, which also ends the loop if a listener
// writes the same value back.
template <class T>
void SettingsState::assign(T& field, T value, SettingsField which) {
    if (field == value) {
        return;
    }
    field = std::move(value);
    notify(which);
}

void SettingsState::setLanguage(std::string value) {
    assign(m_language, std::move(value), SettingsField::language);
}
void SettingsState::setTheme(std::string value) {
    assign(m_theme, std::move(value), SettingsField::theme);
}
void SettingsState::setAllowPetAboveTaskbar(bool value) {
    assign(m_allowPetAboveTaskbar, value, SettingsField::allowPetAboveTaskbar);
}
void SettingsState::setPetVisible(bool value) {
    assign(m_petVisible, value, SettingsField::petVisible);
}
void SettingsState::setAllowAutoStartUp(bool value) {
    assign(m_allowAutoStartUp, value, SettingsField::allowAutoStartUp);
}
void SettingsState::setAllowPetInteraction(bool value) {
    assign(m_allowPetInteraction, value, SettingsField::allowPetInteraction);
}
void SettingsState::setAllowPetClimbing(bool value) {
    assign(m_allowPetClimbing, value, SettingsField::allowPetClimbing);
}
void SettingsState::setAllowOverridePetScale(bool value) {
    assign(m_allowOverridePetScale, value, SettingsField::allowOverridePetScale);
}
void SettingsState::setPetScale(double value) {
    assign(m_petScale, value, SettingsField::petScale);
}
void SettingsState::setMonitorWalkSpeedMultipliers(Multipliers value) {
    assign(m_monitorWalkSpeedMultipliers, std::move(value),
           SettingsField::monitorWalkSpeedMultipliers);
}
void SettingsState::setSelectedPetName(std::string value) {
    assign(m_selectedPetName, std::move(value), SettingsField::selectedPetName);
}
void SettingsState::setChosenPetNames(std::vector<std::string> value) {
    assign(m_chosenPetNames, std::move(value), SettingsField::chosenPetNames);
}
void SettingsState::setStepAsideForFullScreen(bool value) {
    assign(m_stepAsideForFullScreen, value, SettingsField::stepAsideForFullScreen);
}
// No comparison is made here: setting an equal list still notifies.
void SettingsState::setPets(PetList value) {
    m_pets = std::move(value);
    notify(SettingsField::pets);
}
void SettingsState::setDefaultPet(PetList value) {
    m_defaultPet = std::move(value);
    notify(SettingsField::defaultPet);
}

void SettingsState::setUnavailablePets(std::vector<UnavailablePet> value) {
    m_unavailablePets = std::move(value);
    notify(SettingsField::unavailablePets);
}

// The listener is not called on registration, only on later notifications; a caller that needs the
// present value has to read it.
engine::Subscription SettingsState::watch(SettingsField field, Listener listener) {
    const std::uint64_t id = m_watchers->nextId++;
    m_watchers->entries[id] = {field, std::make_shared<Listener>(std::move(listener))};
    return engine::Subscription([weak = std::weak_ptr<Watchers>(m_watchers), id] {
        if (const auto watchers = weak.lock()) {
            watchers->entries.erase(id);
        }
    });
}

// Works in two passes, because a listener may change the table and invalidate an iterator over it.
// If A and B watch the same field and A drops B's subscription, B is in `chosen` but is skipped; a
// watcher added during the round is not in `chosen` and waits for the next notification.
void SettingsState::notify(SettingsField field) {
    // A listener may stop watching, or start, while we call round.
    std::vector<std::pair<std::uint64_t, std::shared_ptr<Listener>>> chosen;
    for (const auto& [id, entry] : m_watchers->entries) {
        if (entry.field == field) {
            chosen.emplace_back(id, entry.listener);
        }
    }
    for (const auto& [id, listener] : chosen) {
        // Looked up afresh before each call, as an earlier listener may have removed this entry.
        if (m_watchers->entries.count(id) != 0) {
            (*listener)();
        }
    }
}

}  // namespace pomi::settings
