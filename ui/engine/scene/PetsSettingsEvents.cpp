// What the overlay's scene does with each change the settings window sends.
#include <cmath>
#include <map>
#include <string>

#include "engine/host/DispatchType.h"
#include "engine/pet/StateNames.h"
#include "engine/scene/Pets.h"
#include "engine/scene/SceneConstants.h"

namespace pomi::engine {

namespace {

std::string describe(const Json& value) {
    return value.dump();
}

}  // namespace

// A payload without a text dispatchType, or with one that no DispatchType matches, is dropped
// silently. A known type with a value of the wrong kind is logged and changes nothing, because
// each case tests the value before it stores it.
void Pets::applySettingsEvent(const Json& payload) {
    if (!payload.is_object() || !payload.contains("dispatchType") ||
        !payload["dispatchType"].is_string())
        return;
    const std::string text = payload["dispatchType"].get<std::string>();
    const std::optional<DispatchType> type = dispatchTypeFromValue(text);
    if (!type)
        return;
    // A missing value becomes JSON null, which fails the type tests below and is logged like any
    // other wrong value.
    const Json value = payload.contains("value") ? payload["value"] : Json();
    const auto wrongValue = [&] {
        m_host.console().error("[settings] ignored \"" + text + "\" with the value " +
                               describe(value));
    };

    switch (*type) {
        case DispatchType::SwitchAllowPetInteraction:
            if (!value.is_boolean())
                return wrongValue();
            m_settings.allowPetInteraction = value.get<bool>();
            // Switching off ends a running drag and lets clicks through at once. Switching on
            // needs no step here, as update polls the cursor again at its next tick.
            if (!m_settings.allowPetInteraction) {
                m_isDragging = false;
                m_input.turnOnIgnoreCursorEvents();
            }
            break;
        case DispatchType::SwitchPetAboveTaskbar:
            if (!value.is_boolean())
                return wrongValue();
            m_settings.allowPetAboveTaskbar = value.get<bool>();
            // The flag has to reach m_floors before the rebuild, which asks it for each strip.
            m_floors.setAllowPetAboveTaskbar(m_settings.allowPetAboveTaskbar);
            rebuildMonitorFloors();
            if (!m_settings.allowPetAboveTaskbar)
                everyPetToIdle();
            break;
        case DispatchType::AddPet: {
            if (!value.is_object())
                return wrongValue();
            PetDefinition definition = PetDefinition::fromJson(value);
            // An entry without an id goes by its name, so that freePetId has a text to build on.
            if (definition.id.empty())
                definition.id = definition.name;
            replacePet(std::move(definition));
            // replacePet hands over the list only if a pet was really added. Before the engine is
            // known it merely empties the list, and this call passes that on.
            handOverPets();
            break;
        }
        case DispatchType::AddPetBeside: {
            if (!value.is_object())
                return wrongValue();
            PetDefinition definition = PetDefinition::fromJson(value);
            if (definition.id.empty())
                definition.id = definition.name;
            addPet(std::move(definition));
            break;
        }
        case DispatchType::SwitchStepAsideForFullScreen:
            if (!value.is_boolean())
                return wrongValue();
            m_settings.stepAsideForFullScreen = value.get<bool>();
            stepAsideForFullScreen();
            break;
        case DispatchType::RemovePet:
            if (!value.is_string())
                return wrongValue();
            removePet(value.get<std::string>());
            handOverPets();
            break;
        case DispatchType::OverridePetScale:
            if (!value.is_boolean())
                return wrongValue();
            m_settings.allowOverridePetScale = value.get<bool>();
            // Needed in both directions: on leads to petScale, off back to DEFAULT_PET_SCALE.
            rescaleForSettings();
            break;
        case DispatchType::SwitchAllowPetClimbing:
            if (!value.is_boolean())
                return wrongValue();
            m_settings.allowPetClimbing = value.get<bool>();
            // Machines get this setting as an option when they are built, so the running ones must
            // be told of a change. They are told before the move to idle, so that they already
            // know it there.
            for (ScenePet& scenePet : m_pets)
                scenePet.fsm->setAllowClimbing(m_settings.allowPetClimbing);
            if (!m_settings.allowPetClimbing)
                everyPetToIdle();
            break;
        case DispatchType::ChangePetScale:
            // The order matters: the value is read as a number only after the first test has shown
            // that it is one.
            if (!value.is_number() || !isUsablePetScale(value.get<double>()))
                return wrongValue();
            m_settings.petScale = value.get<double>();
            // With the override off the new scale is only stored, and it shows once the override
            // is switched on.
            if (m_settings.allowOverridePetScale)
                rescaleForSettings();
            break;
        case DispatchType::ChangeMonitorWalkSpeedMultipliers: {
            if (!value.is_object())
                return wrongValue();
            std::map<std::string, double> multipliers;
            for (const auto& [label, factor] : value.items()) {
                // Bad factors are dropped one by one without rejecting the rest: {"A": 1.5, "B":
                // "fast"} stores A alone.
                if (factor.is_number() && std::isfinite(factor.get<double>())) {
                    multipliers[label] = factor.get<double>();
                }
            }
            m_settings.monitorWalkSpeedMultipliers = std::move(multipliers);
            for (ScenePet& scenePet : m_pets)
                overlayWalkSpeedMultipliers(*scenePet.fsm);
            break;
        }
        // The settings window's own matters; the selected pet reaches the overlay as "Add pet".
        case DispatchType::ChangeAppLanguage:
        case DispatchType::ChangeAppTheme:
        case DispatchType::SwitchAutoWindowStartUp:
        case DispatchType::ChangeSelectedPet:
            break;
    }
}

// The monitor's factor comes back at the next behaviour tick.
void Pets::rescaleForSettings() {
    // The sprites and the machines' baseScale must change together, or a machine would go on
    // working from the old scale.
    scaleAllPets(effectiveScale());
    for (ScenePet& scenePet : m_pets)
        scenePet.fsm->context().baseScale = effectiveScale();
}

// Applies to every pet in whatever state it is, hidden ones included.
void Pets::everyPetToIdle() {
    for (ScenePet& scenePet : m_pets)
        scenePet.fsm->transition(StateName::Idle);
}

}  // namespace pomi::engine
