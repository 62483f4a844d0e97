#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/PetDefinition.h"
#include "engine/host/Subscription.h"
#include "settings/state/LocalStorage.h"
#include "settings/state/PetListCheck.h"
#include "settings/state/SettingsField.h"

namespace pomi::settings {

// One window's settings in memory. Every field has a setter; a setter that changes a field
// tells everyone watching that field. Scalars and the map notify only on a real change;
// the pet lists notify on every set, as each set stores a new copy.
class SettingsState {
public:
    using Listener = std::function<void()>;
    using Multipliers = std::map<std::string, double>;
    using PetList = std::vector<engine::PetDefinition>;

    // Starts from the default record; "language" and "theme" from local storage when there.
    explicit SettingsState(const LocalStorage& localStorage);
    ~SettingsState();
    SettingsState(const SettingsState&) = delete;
    SettingsState& operator=(const SettingsState&) = delete;

    const std::string& language() const { return m_language; }
    const std::string& theme() const { return m_theme; }
    bool allowPetAboveTaskbar() const { return m_allowPetAboveTaskbar; }
    bool petVisible() const { return m_petVisible; }
    bool allowAutoStartUp() const { return m_allowAutoStartUp; }
    bool allowPetInteraction() const { return m_allowPetInteraction; }
    bool allowPetClimbing() const { return m_allowPetClimbing; }
    bool allowOverridePetScale() const { return m_allowOverridePetScale; }
    double petScale() const { return m_petScale; }
    const Multipliers& monitorWalkSpeedMultipliers() const { return m_monitorWalkSpeedMultipliers; }
    const std::string& selectedPetName() const { return m_selectedPetName; }
    // The pets on the desktop by name, in order; the first is selectedPetName().
    const std::vector<std::string>& chosenPetNames() const { return m_chosenPetNames; }
    bool stepAsideForFullScreen() const { return m_stepAsideForFullScreen; }
    const PetList& pets() const { return m_pets; }
    const PetList& defaultPet() const { return m_defaultPet; }
    // Pets of the pet-list file that cannot be shown, with the reason.
    const std::vector<UnavailablePet>& unavailablePets() const { return m_unavailablePets; }

    void setLanguage(std::string value);
    void setTheme(std::string value);
    void setAllowPetAboveTaskbar(bool value);
    void setPetVisible(bool value);
    void setAllowAutoStartUp(bool value);
    void setAllowPetInteraction(bool value);
    void setAllowPetClimbing(bool value);
    void setAllowOverridePetScale(bool value);
    void setPetScale(double value);
    void setMonitorWalkSpeedMultipliers(Multipliers value);
    void setSelectedPetName(std::string value);
    void setChosenPetNames(std::vector<std::string> value);
    void setStepAsideForFullScreen(bool value);
    void setPets(PetList value);
    void setDefaultPet(PetList value);
    void setUnavailablePets(std::vector<UnavailablePet> value);

    // Calls `listener` after each change of `field` until the subscription is dropped.
    // The subscription may outlive the state.
    engine::Subscription watch(SettingsField field, Listener listener);

private:
    struct Watchers;
    template <class T>
    void assign(T& field, T value, SettingsField which);
    void notify(SettingsField field);

    std::string m_language;
    std::string m_theme;
    bool m_allowPetAboveTaskbar;
    bool m_petVisible = false;
    bool m_allowAutoStartUp;
    bool m_allowPetInteraction;
    bool m_allowPetClimbing;
    bool m_allowOverridePetScale;
    double m_petScale;
    Multipliers m_monitorWalkSpeedMultipliers;
    std::string m_selectedPetName;
    std::vector<std::string> m_chosenPetNames;
    bool m_stepAsideForFullScreen;
    PetList m_pets;
    PetList m_defaultPet;
    std::vector<UnavailablePet> m_unavailablePets;
    std::shared_ptr<Watchers> m_watchers;
};

}  // namespace pomi::settings
