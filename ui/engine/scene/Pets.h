#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/AnimationRegistry.h"
#include "engine/PetDefinition.h"
#include "engine/behaviour/Mood.h"
#include "engine/behaviour/PetScene.h"
#include "engine/behaviour/PetStateMachine.h"
#include "engine/host/PageHost.h"
#include "engine/monitors/FloorModel.h"
#include "engine/monitors/PetBounds.h"
#include "engine/pet/Pet.h"
#include "engine/scene/InputManager.h"
#include "engine/scene/SceneSettings.h"
#include "engine/scene/UnreadablePictures.h"
#include "engine2d/Engine.h"
#include "engine2d/Scene.h"

namespace pomi::engine {

// The overlay's scene: the pets on screen (up to kMaxPets, the last added drawn on top),
// the floors of the monitors, the frame loop that keeps the pets on them and advances their
// behaviour in fixed ticks, and the settings the settings window sends while Pomi runs.
class Pets final : public engine2d::Scene, public PetScene {
public:
    struct Setup {
        PageHost& host;
        Mood& mood;
        VirtualDesktop virtualDesktop;
        SceneSettings settings;
        std::vector<PetDefinition> spriteConfig;  // the overlay's pet list, one entry a pet
        InputManager& input;
    };

    explicit Pets(Setup setup);
    ~Pets() override;
    Pets(const Pets&) = delete;
    Pets& operator=(const Pets&) = delete;

    void preload(engine2d::Engine& engine) override;
    void create(engine2d::Engine& engine) override;
    void update(engine2d::Engine& engine, double timeMs, double deltaMs) override;

    static constexpr std::size_t kMaxPets = settingkeys::setting::kMostPets;

    // A new pet beside those on screen; nothing at kMaxPets. Each pet gets an id of its own:
    // the definition's id, then "id 2", "id 3" for more of the same kind.
    void addPet(PetDefinition definition);
    void addPetAtPosition(PetDefinition definition, double x, double y);
    void replacePet(PetDefinition definition);
    void removePet(const std::string& id);
    // The pet's menu: takes the pet away while another stays, and tells every window the
    // kinds left ("pets-on-desktop"). False, and nothing changes, for the last pet.
    bool sendAway(const std::string& id);
    // The kinds (definition names) of the pets on screen, in order.
    std::vector<std::string> kindsOnDesktop() const;
    // The monitors a full-screen window covers now, by label: while stepping aside is on,
    // their pets are hidden where they are, and shown there again once it is gone.
    void setFullScreenMonitors(std::set<std::string> labels);
    void scalePet(Pet& pet, double scale);
    void scaleAllPets(double scale);
    // One "settingWindowToPetOverlay" payload: {message, dispatchType, value}.
    void applySettingsEvent(const Json& payload);

    bool isBadSpot(const Pet& pet) const override;
    double getSleepCornerX(const Pet& pet) const override;
    const DesktopMonitor* walkingMonitor(const Pet& pet) const override;

    std::vector<Pet*> pets() const;
    // The first pet, without a list made for it; nullptr when there is none.
    const Pet* firstPet() const { return m_pets.empty() ? nullptr : m_pets.front().pet.get(); }
    PetStateMachine* stateMachineOf(const Pet& pet) const;
    const SceneSettings& settings() const { return m_settings; }
    double effectiveScale() const;
    const FloorModel& floors() const { return m_floors; }
    const PetBounds& bounds() const { return m_bounds; }
    const AnimationRegistry& animationRegistry() const { return m_animationRegistry; }
    double msSinceBehaviourTick() const { return m_msSinceBehaviourTick; }
    // How many of the next behaviour ticks, the first in msUntilTick and then one every
    // msBetweenTicks, can change nothing but the pets' counts of time (every pet asleep,
    // the cursor resting), so that they may run late, together, with the same results.
    // At most kMaxTicksWithoutEffect, so that what comes from outside the ticks (a
    // setting, a reload) never waits long for a wake.
    std::int64_t ticksWithoutEffect(double msUntilTick, double msBetweenTicks) const;
    static constexpr std::int64_t kMaxTicksWithoutEffect = 4;
    bool isDragging() const { return m_isDragging; }
    // The pointer handling says when a press on a pet begins and ends.
    void setDragging(bool dragging) { m_isDragging = dragging; }

private:
    struct ScenePet {
        std::unique_ptr<Pet> pet;
        std::unique_ptr<PetStateMachine> fsm;
        // One pet lives with the page's mood, kept across scenes; each other pet has its
        // own, so that several pets do not drain one pet's energy together.
        std::unique_ptr<Mood> ownMood;
    };

    void rebuildMonitorFloors();
    void onFloorTouched(engine2d::Sprite& sprite, std::uint32_t strip);
    void destroyPet(ScenePet& scenePet);
    void handOverPets();
    // Takes away the user's pets whose picture could not be read, logging why once, and
    // puts the built-in pet in their place when none is left.
    void withdrawPetsWithoutPictures();
    void rescaleForSettings();
    void everyPetToIdle();
    void overlayWalkSpeedMultipliers(PetStateMachine& fsm) const;
    ScenePet* findBySprite(const engine2d::Sprite& sprite);
    std::string freePetId(const std::string& definitionId) const;
    void stepAsideForFullScreen();
    void logSteppingAside(const std::set<std::string>& before) const;
    void greetWhenMeeting();

    PageHost& m_host;
    Mood& m_mood;
    VirtualDesktop m_virtualDesktop;
    SceneSettings m_settings;
    std::vector<PetDefinition> m_spriteConfig;
    InputManager& m_input;
    AnimationRegistry m_animationRegistry;
    UnreadablePictures m_unreadablePictures;
    std::vector<PetDefinition> m_kindsShown;  // each kind put on the desktop, once
    FloorModel m_floors{m_virtualDesktop, false};
    PetBounds m_bounds{m_floors};
    engine2d::Engine* m_engine = nullptr;
    std::vector<ScenePet> m_pets;
    // One per monitor, in the layout's order.
    std::vector<std::uint32_t> m_floorStrips;
    double m_msSinceBehaviourTick = 0;  // ms, towards the next behaviour tick
    double m_msSinceStart = 0;          // behaviour time, for the greetings' pauses
    bool m_isDragging = false;
    Subscription m_settingsListener;
    std::set<std::string> m_fullScreenMonitors;
    Subscription m_fullScreenListener;
};

}  // namespace pomi::engine
