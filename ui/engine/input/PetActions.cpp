/*
 * Carries out a menu action as a state transition, a change to the scene or a host command.
 * perform first resolves the pet and its state machine, then compares the action's text exactly; a
 * text it does not know does nothing.
 */
#include "engine/input/PetActions.h"

#include <algorithm>

#include "engine/host/HostCommands.h"
#include "engine/pet/StateNames.h"

namespace pomi::engine {

namespace {

constexpr const char* kSettingsWindow = "setting";

bool hasState(const Pet& pet, std::string_view name) {
    return std::find(pet.availableStates.begin(), pet.availableStates.end(), name) !=
           pet.availableStates.end();
}

// Passed where the outcome does not matter. An empty std::function would throw if it were called.
void ignoreReply(const CommandReply&) {}

}  // namespace

void PetActions::perform(const std::string& petId, const std::string& action) {
    const std::vector<Pet*> pets = m_scene.pets();
    const auto found = std::find_if(pets.begin(), pets.end(),
                                    [&petId](const Pet* pet) { return pet->id == petId; });
    if (found == pets.end())
        return;
    PetStateMachine* fsm = m_scene.stateMachineOf(**found);
    if (fsm == nullptr)
        return;

    if (action == "sleep") {
        fsm->transition(StateName::WalkToSleep);
    } else if (action == "sit") {
        // Not every pet has a Sit state; one without it goes to Idle instead.
        fsm->transition(hasState(**found, StateName::Sit) ? StateName::Sit : StateName::Idle);
    } else if (action == "send-away") {
        m_scene.sendAway(petId);
    } else if (action == "hide") {
        commands::hidePetWindow(m_host, ignoreReply);
    } else if (action == "settings") {
        // Only a settings window that exists is shown and focused: it is not created here.
        PageHost& host = m_host;
        // The reply arrives after perform has returned, so it captures the host and not this: the
        // host must still exist by then, while this object need not.
        commands::windowShow(host, kSettingsWindow, [&host](const CommandReply& reply) {
            if (reply.ok())
                commands::windowFocus(host, kSettingsWindow, ignoreReply);
        });
    } else if (action == "quit") {
        commands::quitApp(m_host, ignoreReply);
    }
}

}  // namespace pomi::engine
