#pragma once

#include "engine/host/DispatchType.h"
#include "engine/host/PageHost.h"
#include "settings/state/LocalStorage.h"
#include "settings/state/SettingsState.h"
#include "settings/state/SettingsWriter.h"

namespace pomi::settings {

// The one way the settings window changes a setting.
class SettingChanges {
public:
    SettingChanges(engine::PageHost& host, SettingsState& state, SettingsWriter& writer,
                   LocalStorage& localStorage);

    // Logs "Change setting, type: <type's value>, value: <value>" to the host log, then
    // writes the type's key to the settings file, updates the settings state and, for the
    // kinds that concern the pets, forwards the change to the overlay. Returns once the
    // state is updated; the write and the event go on in the background.
    // A value of the wrong kind for the type changes nothing and is reported on the console.
    void applySettingChange(engine::DispatchType type, const engine::Json& value);

private:
    void changeSelectedPet(const std::string& name);
    void addPetBeside(const std::string& name);
    const engine::PetDefinition* offeredPet(const std::string& name) const;
    void storeLocally(const char* item, const std::string& value);

    engine::PageHost& m_host;
    SettingsState& m_state;
    SettingsWriter& m_writer;
    LocalStorage& m_localStorage;
};

}  // namespace pomi::settings
