// What the overlay's scene does with each change the settings window sends.
#include <cmath>
#include <map>
#include <string>

#include "engine/pet/StateNames.h"
#include "engine/scene/Pets.h"
#include "engine/scene/SceneConstants.h"

namespace pomi::engine {

namespace {

std::string describe(const Json& value) {
    return value.dump();
}

}  // namespace

// A payload without a string dispatchType is dropped silently, and an unknown type falls through
// the chain without effect. Each branch checks its value before it assigns anything, so a rejected
// event is logged and leaves the settings as they were.
void Pets::applySettingsEvent(const Json& payload) {
    if (!payload.is_object() || !payload.contains("dispatchType") ||
        !payload["dispatchType"].is_string())
        return;
    const std::string type = payload["dispatchType"].get<std::string>();
    // A payload without a value gives a null Json, which fails each branch's type check and is
    // logged as null.
    const Json value = payload.contains("value") ? payload["value"] : Json();
    const auto wrongValue = [&] {
        m_host.console().error("[settings] ignored \"" + type + "\" with the value " +
                               describe(value));
    };

    if (type == "Switch allow pet interaction") {
        if (!value.is_boolean())
            return wrongValue();
        m_settings.allowPetInteraction = value.get<bool>();
        // Switching interaction off in the middle of a press also ends the drag, so isDragging()
        // does not stay true.
        if (!m_settings.allowPetInteraction) {
            m_isDragging = false;
            m_input.turnOnIgnoreCursorEvents();
        }
    } else if (type == "Switch pet above taskbar") {
        if (!value.is_boolean())
            return wrongValue();
        m_settings.allowPetAboveTaskbar = value.get<bool>();
        // The floor model takes the flag before the floors are rebuilt, so the rebuild works from
        // the new value.
        m_floors.setAllowPetAboveTaskbar(m_settings.allowPetAboveTaskbar);
        rebuildMonitorFloors();
        if (!m_settings.allowPetAboveTaskbar)
            everyPetToIdle();
    } else if (type == "Add pet") {
        if (!value.is_object())
            return wrongValue();
        PetDefinition definition = PetDefinition::fromJson(value);
        if (definition.id.empty())
            definition.id = definition.name;
        replacePet(std::move(definition));
        handOverPets();
    } else if (type == "RemovePet") {
        if (!value.is_string())
            return wrongValue();
        removePet(value.get<std::string>());
        handOverPets();
    } else if (type == "Override pet scale") {
        if (!value.is_boolean())
            return wrongValue();
        m_settings.allowOverridePetScale = value.get<bool>();
        rescaleForSettings();
    } else if (type == "Switch allow pet climbing") {
        if (!value.is_boolean())
            return wrongValue();
        m_settings.allowPetClimbing = value.get<bool>();
        for (ScenePet& scenePet : m_pets)
            scenePet.fsm->setAllowClimbing(m_settings.allowPetClimbing);
        if (!m_settings.allowPetClimbing)
            everyPetToIdle();
    } else if (type == "Change pet scale") {
        if (!value.is_number() || !isUsablePetScale(value.get<double>()))
            return wrongValue();
        m_settings.petScale = value.get<double>();
        // With the override off the new scale is only stored; the pets keep their size.
        if (m_settings.allowOverridePetScale)
            rescaleForSettings();
    } else if (type == "Change monitor walk speed multipliers") {
        if (!value.is_object())
            return wrongValue();
        // The event's map replaces the old one whole, so a label it leaves out loses its factor
        // and an empty object clears them all. Unusable entries are skipped one by one without an
        // error: {"A": 1.5, "B": "fast"} keeps only A.
        std::map<std::string, double> multipliers;
        for (const auto& [label, factor] : value.items()) {
            if (factor.is_number() && std::isfinite(factor.get<double>())) {
                multipliers[label] = factor.get<double>();
            }
        }
        m_settings.monitorWalkSpeedMultipliers = std::move(multipliers);
        for (ScenePet& scenePet : m_pets)
            overlayWalkSpeedMultipliers(*scenePet.fsm);
    }
}

// The monitor's factor comes back at the next behaviour tick.
void Pets::rescaleForSettings() {
    // Each state machine has its own baseScale beside the pet's scale, so both are set from
    // effectiveScale().
    scaleAllPets(effectiveScale());
    for (ScenePet& scenePet : m_pets)
        scenePet.fsm->context().baseScale = effectiveScale();
}

// Runs when climbing or being above the taskbar is switched off, so that a pet does not stay in a
// state the old setting allowed.
void Pets::everyPetToIdle() {
    for (ScenePet& scenePet : m_pets)
        scenePet.fsm->transition(StateName::Idle);
}

}  // namespace pomi::engine
