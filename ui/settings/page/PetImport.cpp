/*
 * Sends a pack to the host and sorts the answer: refused pets are logged and kept for the greyed
 * cells, while imported ones cause the pet list to be loaded again. m_changed is called only after
 * m_refused is up to date, directly when nothing was imported, otherwise through the callback
 * given to the reload.
 */
#include "settings/page/PetImport.h"

#include <algorithm>

#include "engine/host/HostCommands.h"
#include "settings/state/PetLoads.h"

namespace pomi::settings {

PetImport::PetImport(engine::PageHost& host, SettingsState& state, std::function<void()> changed)
    : m_host(host), m_state(state), m_changed(std::move(changed)) {}

namespace {

// Trailing separators go first, so that "packs/cat/" gives "cat" and not an empty name.
std::string fileNameOf(const std::string& path) {
    std::string trimmed = path;
    while (trimmed.size() > 1 && (trimmed.back() == '/' || trimmed.back() == '\\'))
        trimmed.pop_back();
    const std::size_t cut = trimmed.find_last_of("/\\");
    return cut == std::string::npos ? trimmed : trimmed.substr(cut + 1);
}

}  // namespace

void PetImport::importPack(const std::string& path) {
    // The names sent along include those of pets that cannot be shown, since they are in the pet
    // list as well.
    engine::Json taken = engine::Json::array();
    for (const engine::PetDefinition& pet : m_state.defaultPet())
        taken.push_back(pet.name);
    for (const UnavailablePet& pet : m_state.unavailablePets())
        taken.push_back(pet.name);
    engine::commands::importPetPack(
        m_host, path, taken,
        m_lifetime.bind([this, pack = fileNameOf(path)](const engine::CommandReply& reply) {
            // What this pack answered before no longer holds.
            std::erase_if(m_refused, [&](const UnavailablePet& pet) {
                // For the pack "cat" this drops "cat" and "cat: Tom" but keeps "cats", as the
                // colon and space must follow the name.
                return pet.name == pack || pet.name.starts_with(pack + ": ");
            });
            if (!reply.ok()) {
                refuse({pack, reply.error()});
                m_changed();
                return;
            }
            const engine::Json& answer = reply.value();
            for (const engine::Json& refused : answer.value("refused", engine::Json::array())) {
                // A refusal without a name is filed under the pack's own name; an entry that is
                // not an object is skipped.
                if (refused.is_object())
                    refuse({refused.value("name", pack), refused.value("reason", "")});
            }
            const engine::Json imported = answer.value("imported", engine::Json::array());
            if (imported.empty()) {
                m_changed();
                return;
            }
            loadDefaultPets(m_host, m_state, m_lifetime.bind([this] { m_changed(); }));
        }));
}

void PetImport::refuse(UnavailablePet pet) {
    m_host.hostLog().error("Pet pack \"" + pet.name + "\" is not imported: " + pet.reason);
    // Keeps one entry for a name: the new reason replaces the old one and moves to the end.
    std::erase_if(m_refused, [&](const UnavailablePet& other) { return other.name == pet.name; });
    m_refused.push_back(std::move(pet));
}

std::vector<UnavailablePet> PetImport::greyedPets() const {
    std::vector<UnavailablePet> greyed = m_state.unavailablePets();
    greyed.insert(greyed.end(), m_refused.begin(), m_refused.end());
    return greyed;
}

}  // namespace pomi::settings
