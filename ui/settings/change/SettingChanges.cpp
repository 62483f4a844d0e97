/*
 * Carries out one setting change as a sequence: log it, check the kind of its value, write the
 * settings file, update the shared settings state, tell the pet overlay. The check guards
 * everything after it, because the later conversions of the JSON value rely on its kind. Language
 * and theme are also copied to local storage and end there, without a word to the overlay.
 * Choosing a pet or adding one beside the others first looks the name up among the offered pets,
 * then sends the overlay the whole pet record instead of the name.
 */
#include "settings/change/SettingChanges.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "settingkeys/SettingsTable.h"
#include "settings/change/NotifyPetOverlay.h"
#include "settings/change/PetRecordJson.h"
#include "settings/state/AutoStart.h"

namespace pomi::settings {

using engine::DispatchType;

namespace {

using engine::Json;

// A key of the settings file, as the writer takes it.
std::string keyOf(const settingkeys::SettingKey& setting) {
    return std::string(setting.name);
}

// Strings go to the log without JSON quotes, so dark stays dark where dump() would give "dark";
// other kinds keep their JSON text, such as true or 1.5.
std::string plainText(const Json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// An empty object passes, since all_of holds for no elements, and so sets an empty map. NaN and
// infinity are refused because JSON has no number for them.
bool isMultiplierMap(const Json& value) {
    return value.is_object() && std::all_of(value.begin(), value.end(), [](const Json& factor) {
               return factor.is_number() && std::isfinite(factor.get<double>());
           });
}

// Call this only after isMultiplierMap has accepted the value: get<double>() throws on anything
// that is not a number. The map starts empty, so a label absent from the value is absent from the
// result. Whole numbers convert too: 2 becomes 2.0.
SettingsState::Multipliers multipliersFrom(const Json& value) {
    SettingsState::Multipliers multipliers;
    for (const auto& [label, factor] : value.items()) {
        multipliers[label] = factor.get<double>();
    }
    return multipliers;
}

// Whether `value` is of the kind `type` carries.
bool fitsType(DispatchType type, const Json& value) {
    // There is no default case, so a compiler that checks enum switches can point at a type left
    // out here. A type without a case ends at the final return and is refused.
    switch (type) {
        case DispatchType::ChangeAppLanguage:
        case DispatchType::ChangeAppTheme:
        case DispatchType::RemovePet:
        case DispatchType::ChangeSelectedPet:
        case DispatchType::AddPetBeside:
            return value.is_string();
        case DispatchType::SwitchAutoWindowStartUp:
        case DispatchType::SwitchPetAboveTaskbar:
        case DispatchType::SwitchAllowPetInteraction:
        case DispatchType::SwitchAllowPetClimbing:
        case DispatchType::OverridePetScale:
        case DispatchType::SwitchStepAsideForFullScreen:
            return value.is_boolean();
        // Only the outer kind is checked; the fields inside the pet object are not looked at here.
        case DispatchType::AddPet:
            return value.is_object();
        case DispatchType::ChangePetScale:
            return value.is_number() && std::isfinite(value.get<double>());
        case DispatchType::ChangeMonitorWalkSpeedMultipliers:
            return isMultiplierMap(value);
    }
    return false;
}

}  // namespace

// Only references are kept, so the host, state, writer and local storage must all outlive this
// object.
SettingChanges::SettingChanges(engine::PageHost& host, SettingsState& state, SettingsWriter& writer,
                               LocalStorage& localStorage)
    : m_host(host), m_state(state), m_writer(writer), m_localStorage(localStorage) {}

void SettingChanges::applySettingChange(DispatchType type, const Json& value) {
    const std::string typeValue(dispatchTypeValue(type));
    // Logged before the check, so a refused value shows up in the host log as well.
    m_host.hostLog().info("Change setting, type: " + typeValue + ", value: " + plainText(value));
    // For example, ChangePetScale with the string "2" stops here; without this check get<double>()
    // would throw in the switch below.
    if (!fitsType(type, value)) {
        m_host.console().error("[settings] \"" + typeValue + "\" cannot take the value " +
                               value.dump());
        return;
    }

    // A case that ends in break goes on to notifyPetOverlay below the switch; one that ends in
    // return skips it.
    switch (type) {
        case DispatchType::ChangeAppLanguage:
            m_writer.writeSetting(keyOf(setting::kLanguage), value);
            m_state.setLanguage(value.get<std::string>());
            storeLocally("language", value.get<std::string>());
            return;
        case DispatchType::ChangeAppTheme:
            m_writer.writeSetting(keyOf(setting::kTheme), value);
            m_state.setTheme(value.get<std::string>());
            // LoadingPlaceholder takes its colour from this local storage item, not from the
            // settings state, so the copy must follow each theme change.
            storeLocally("theme", value.get<std::string>());
            return;
        case DispatchType::SwitchAutoWindowStartUp:
            m_writer.writeSetting(keyOf(setting::kAllowAutoStartUp), value);
            setAutoStart(m_host, value.get<bool>());
            m_state.setAllowAutoStartUp(value.get<bool>());
            break;
        case DispatchType::SwitchPetAboveTaskbar:
            m_writer.writeSetting(keyOf(setting::kAllowPetAboveTaskbar), value);
            m_state.setAllowPetAboveTaskbar(value.get<bool>());
            break;
        case DispatchType::SwitchAllowPetInteraction:
            m_writer.writeSetting(keyOf(setting::kAllowPetInteraction), value);
            m_state.setAllowPetInteraction(value.get<bool>());
            break;
        case DispatchType::SwitchAllowPetClimbing:
            m_writer.writeSetting(keyOf(setting::kAllowPetClimbing), value);
            m_state.setAllowPetClimbing(value.get<bool>());
            break;
        // Neither the file nor the state is touched for these two; the value is just handed on
        // below.
        case DispatchType::AddPet:
        case DispatchType::RemovePet:
            break;
        case DispatchType::OverridePetScale:
            m_writer.writeSetting(keyOf(setting::kAllowOverridePetScale), value);
            m_state.setAllowOverridePetScale(value.get<bool>());
            break;
        case DispatchType::ChangePetScale:
            m_writer.writeSetting(keyOf(setting::kPetScale), value);
            m_state.setPetScale(value.get<double>());
            break;
        case DispatchType::ChangeMonitorWalkSpeedMultipliers:
            m_writer.writeSetting(keyOf(setting::kMonitorWalkSpeedMultipliers), value);
            m_state.setMonitorWalkSpeedMultipliers(multipliersFrom(value));
            break;
        case DispatchType::ChangeSelectedPet:
            // Returns afterwards because the method sends its own message; reaching the call below
            // would send a second one holding just the name.
            changeSelectedPet(value.get<std::string>());
            return;
        case DispatchType::AddPetBeside:
            addPetBeside(value.get<std::string>());
            return;
        case DispatchType::SwitchStepAsideForFullScreen:
            m_writer.writeSetting(keyOf(setting::kStepAsideForFullScreen), value);
            m_state.setStepAsideForFullScreen(value.get<bool>());
            break;
    }
    notifyPetOverlay(m_host, type, value);
}

// Only a pet of the list (the built-in ones and the user's own that can be shown) can be
// chosen; the overlay is sent the whole pet as "Add pet", and it becomes the one pet on the
// desktop.
void SettingChanges::changeSelectedPet(const std::string& name) {
    const engine::PetDefinition* pet = offeredPet(name);
    // An unknown name ends here silently, before anything is written or sent.
    if (pet == nullptr) {
        return;
    }
    // The pointer leads into the state's own list, and the setters below change that state, so the
    // record is copied first.
    const engine::PetDefinition chosen = *pet;
    m_writer.writeSetting(keyOf(setting::kSelectedPetName), name);
    // The old choice is replaced, not extended: with two pets chosen, picking "cat" leaves
    // ["cat"]. The selected name, the chosen names and the pets in the state must keep naming the
    // same pet.
    m_writer.writeSetting(keyOf(setting::kChosenPetNames), Json::array({name}));
    m_state.setSelectedPetName(name);
    m_state.setChosenPetNames({name});
    m_state.setPets({chosen});
    notifyPetOverlay(m_host, DispatchType::AddPet, petRecordJson(chosen));
}

// One more pet of a kind the list offers, beside those on the desktop, up to the limit.
void SettingChanges::addPetBeside(const std::string& name) {
    const engine::PetDefinition* pet = offeredPet(name);
    if (pet == nullptr) {
        return;
    }
    // Works on a copy, so a refusal at the limit leaves the state as it was.
    std::vector<std::string> chosen = m_state.chosenPetNames();
    // Tested before the push, so a list of kMostPets - 1 names can still grow by one and a full
    // list cannot.
    if (chosen.size() >= setting::kMostPets) {
        m_host.console().error("[settings] " + std::to_string(setting::kMostPets) +
                               " pets are on the desktop already; \"" + name + "\" is not added");
        return;
    }
    // Duplicates are allowed: adding "cat" to ["cat"] gives ["cat", "cat"]. The selected pet name
    // stays unchanged.
    chosen.push_back(name);
    // Must come before the move below, which gives the list's contents away.
    m_writer.writeSetting(keyOf(setting::kChosenPetNames), Json(chosen));
    m_state.setChosenPetNames(std::move(chosen));
    notifyPetOverlay(m_host, DispatchType::AddPetBeside, petRecordJson(*pet));
}

// Returns a pointer into the state's list, not a copy, or null when no pet has exactly this name.
// If a name occurs twice, the first entry wins.
const engine::PetDefinition* SettingChanges::offeredPet(const std::string& name) const {
    const SettingsState::PetList& offered = m_state.defaultPet();
    const auto pet =
        std::find_if(offered.begin(), offered.end(), [&](const auto& p) { return p.name == name; });
    return pet == offered.end() ? nullptr : &*pet;
}

// A failure is only reported on the console; the file write and the state change made before it
// stand.
void SettingChanges::storeLocally(const char* item, const std::string& value) {
    std::string error;
    if (!m_localStorage.setItem(item, value, error)) {
        m_host.console().error(std::string("[settings] local storage item \"") + item +
                               "\" not stored: " + error);
    }
}

}  // namespace pomi::settings
