#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/host/PageHost.h"
#include "settings/state/Lifetime.h"
#include "settings/state/PetListCheck.h"
#include "settings/state/SettingsState.h"

namespace pomi::settings {

// Bringing a pet from elsewhere: a pack (a Shimeji folder or archive, or an eSheep file)
// dropped on the pets card or chosen with "Import...". The host makes the pets and appends
// them to "pets.json"; then the pet list is read again, so they are offered at once. What
// could not be imported is logged in one line each and kept here, for a greyed cell.
class PetImport {
public:
    PetImport(engine::PageHost& host, SettingsState& state, std::function<void()> changed);

    // Starts the import; returns at once. `changed` follows when the answer is in.
    void importPack(const std::string& path);

    // The pet list's pets that cannot be shown, then the packs (or characters of them)
    // that could not be imported, the latest answer of each: the greyed cells.
    std::vector<UnavailablePet> greyedPets() const;

private:
    void refuse(UnavailablePet pet);

    engine::PageHost& m_host;
    SettingsState& m_state;
    std::function<void()> m_changed;
    std::vector<UnavailablePet> m_refused;
    Lifetime m_lifetime;  // last: answers after the page is gone stop here
};

}  // namespace pomi::settings
