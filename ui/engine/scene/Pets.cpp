/*
 * Runs the overlay's pets: loads their pictures, gives each a sprite, a body and a state machine,
 * and lays a floor strip per monitor. Each frame first withdraws pets whose pictures failed and
 * applies the bounds rule; once UPDATE_DELAY has built up, it advances the machines by one fixed
 * tick. Floor contacts, host events and loader errors arrive through handlers set in preload and
 * create. m_pets owns pets and machines while the engine owns the sprites, so removal goes through
 * destroyPet, and the input manager, which is given raw pointers, must then get a new list.
 */
#include "engine/scene/Pets.h"

#include <algorithm>
#include <cmath>

#include "engine/BuiltInPets.h"
#include "engine/host/AppEvent.h"
#include "engine/monitors/PetBounds.h"
#include "engine/pet/StateNames.h"
#include "engine/scene/PetMeeting.h"
#include "engine/scene/SceneConstants.h"

namespace pomi::engine {

namespace {

constexpr double kMaxSpeedX = 1000;  // canvas units per s
constexpr double kMaxSpeedY = 2000;  // canvas units per s
constexpr double kSpawnMargin = 100;
// Stands in while the engine reports no canvas width, so that a spawn place can still be worked
// out.
constexpr double kCanvasWidthFallback = 1920;

// The picture a new pet shows before its first animation starts.

}  // namespace

Pets::Pets(Setup setup)
    : m_host(setup.host),
      m_mood(setup.mood),
      m_virtualDesktop(std::move(setup.virtualDesktop)),
      m_settings(std::move(setup.settings)),
      m_spriteConfig(std::move(setup.spriteConfig)),
      m_input(setup.input),
      m_animationRegistry(FRAME_RATE, setup.host.hostLog()) {
    // Checked once here so that effectiveScale can hand out petScale without a test; a later
    // change of the scale is checked before it is stored.
    if (!isUsablePetScale(m_settings.petScale))
        m_settings.petScale = DEFAULT_PET_SCALE;
    // m_floors is built with the flag off, so the real setting has to reach it before create lays
    // the strips.
    m_floors.setAllowPetAboveTaskbar(m_settings.allowPetAboveTaskbar);
}

Pets::~Pets() {
    // The machines point at sprites the engine may free after us: detach them first.
    for (ScenePet& scenePet : m_pets)
        scenePet.pet->sprite.setAnimationCompleteHandler(nullptr);
}

void Pets::preload(engine2d::Engine& engine) {
    m_engine = &engine;
    m_animationRegistry.setAnimationRegistry(&engine.loader(), &engine.textures(),
                                             &engine.animations());
    // Told on the frame loop's thread, inside the loader's poll: acted on at the next update.
    engine.loader().setErrorHandler([this](const std::string& key, const std::string& error) {
        m_unreadablePictures.add(key, error);
    });
    // With an empty list create still lays the floors and listens for events, but puts no pet on
    // the canvas.
    if (m_spriteConfig.empty()) {
        m_host.console().error("NO SPRITE CONFIG FOUND");
        return;
    }
    // Pets of one kind share its pictures: each kind is loaded once.
    std::vector<PetDefinition> kinds;
    // Kinds are told apart by name alone and the first entry of a name wins: entries named A, B, A
    // give two kinds to load, yet three pets in create.
    for (const PetDefinition& definition : m_spriteConfig) {
        if (std::none_of(kinds.begin(), kinds.end(),
                         [&](const PetDefinition& kind) { return kind.name == definition.name; }))
            kinds.push_back(definition);
    }
    m_animationRegistry.setSpriteConfig(std::move(kinds));
    m_animationRegistry.loadAllSpriteSheet();
}

void Pets::create(engine2d::Engine& engine) {
    m_engine = &engine;
    engine.physics().setTouchFromAboveHandler(
        [this](engine2d::Sprite& sprite, const engine2d::StaticBody& strip) {
            onFloorTouched(sprite, strip.id);
        });
    // The floors are laid before the first pet is added, so that its fall has something to land
    // on.
    rebuildMonitorFloors();
    m_input.turnOnIgnoreCursorEvents();
    for (std::size_t i = 0; i < m_spriteConfig.size() && i < kMaxPets; ++i)
        addPet(m_spriteConfig[i]);
    // addPet hands the list over itself; this call matters when the configured list is empty and
    // addPet never ran.
    handOverPets();
    m_settingsListener =
        m_host.listen(appEventText(AppEvent::SettingWindowToPetOverlay),
                      [this](const Json& payload) { applySettingsEvent(payload); });
    m_fullScreenListener =
        m_host.listen(appEventText(AppEvent::FullScreenMonitors), [this](const Json& payload) {
            // A payload without a proper array counts as no monitor covered, and entries that are
            // not strings are skipped: ["A", 3] gives the set {A}.
            std::set<std::string> labels;
            if (payload.is_object() && payload.contains("monitors") &&
                payload["monitors"].is_array()) {
                for (const Json& label : payload["monitors"]) {
                    if (label.is_string())
                        labels.insert(label.get<std::string>());
                }
            }
            setFullScreenMonitors(std::move(labels));
        });
    // Asked only after the listener above is in place, so that the answer finds someone to receive
    // it.
    m_host.emitToAll(appEventText(AppEvent::FullScreenMonitorsAsked), Json::object());
    m_host.hostLog().info("Pets scene loaded");
}

void Pets::update(engine2d::Engine&, double, double deltaMs) {
    // Comes before the loops because it can erase entries of m_pets and add a new one.
    withdrawPetsWithoutPictures();
    // This runs on every frame, ahead of the tick test below. Pets with a disabled body are left
    // where they are.
    for (ScenePet& scenePet : m_pets) {
        const engine2d::Body* body = scenePet.pet->sprite.body();
        if (body && body->enabled())
            m_bounds.enforceBounds(*scenePet.pet);
    }

    // With 0.8 of a tick stored and a frame of 2.5 ticks, the sum is 3.3: one tick runs, 2.3 are
    // dropped and the count starts again at 0.
    m_msSinceBehaviourTick += deltaMs;
    if (m_msSinceBehaviourTick < UPDATE_DELAY)
        return;
    // The time above one tick is dropped: behaviour never runs more than once a frame.
    m_msSinceBehaviourTick = 0;
    // Grows by the fixed tick and not by the time that passed, so after a long frame it lags
    // behind the wall clock, and the pauses between meetings stretch with it.
    m_msSinceStart += UPDATE_DELAY;

    if (m_settings.allowPetInteraction && !m_isDragging)
        m_input.checkIsMouseInOnPet();

    // Index loop: a transition may replace the list (a settings event never runs here,
    // but a state's completion may), so look the pet up each time.
    for (std::size_t i = 0; i < m_pets.size(); ++i) {
        Pet& pet = *m_pets[i].pet;
        PetStateMachine& fsm = *m_pets[i].fsm;
        engine2d::Body* body = pet.sprite.body();
        if (!body || !body->enabled())
            continue;
        m_bounds.updatePetScaleForMonitor(pet, effectiveScale());
        m_bounds.rescueFallenPet(pet);
        // Gravity is already off, so the body has come to rest while its machine still believes it
        // is falling. The landing is reported here, and it takes the place of this tick's update.
        if (isFallingState(fsm.currentState()) && !body->allowGravity()) {
            fsm.onLanded();
            continue;
        }
        fsm.update(UPDATE_DELAY);
    }
    // A pet that has walked, fallen or been carried onto a covered monitor steps aside too.
    if (!m_fullScreenMonitors.empty())
        stepAsideForFullScreen();
    // Runs after all machines have been updated, so that the pairs are judged by the states and
    // speeds this tick has produced.
    greetWhenMeeting();
}

// Starts from the cap and takes the smallest number of idle updates that the pets with an enabled
// body allow. One such pet under gravity or in motion brings the answer to 0 at once. Pets with a
// disabled body do not count, because update skips them too.
std::int64_t Pets::ticksWithoutEffect(double msUntilTick, double msBetweenTicks) const {
    std::int64_t ticks = kMaxTicksWithoutEffect;
    for (const ScenePet& scenePet : m_pets) {
        const engine2d::Body* body = scenePet.pet->sprite.body();
        if (!body || !body->enabled())
            continue;
        const engine2d::Vec2 velocity = body->velocity();
        if (body->allowGravity() || velocity.x != 0 || velocity.y != 0)
            return 0;
        ticks = std::min(ticks, scenePet.fsm->updatesWithoutEffect(UPDATE_DELAY));
    }
    // The cursor is asked last, only when the pets would let ticks wait.
    if (ticks > 0 && m_settings.allowPetInteraction && !m_isDragging) {
        // Tick i (from 1) comes in msUntilTick + (i - 1) * msBetweenTicks: its poll finds
        // what the last found while the cursor is sure to rest.
        const double unchanged = m_input.msPollsUnchanged();
        // Example: the cursor rests for 250 ms, the first tick is 50 ms away and ticks are 100 ms
        // apart. 200 / 100 gives 2, for the ticks at 50 and 150; the one at 250 is no longer
        // covered. With 260 ms, 2.1 rounds up to 3, as the tick at 250 now falls inside. A rest
        // that ends by the first tick gives 0.
        const double beyondFirst = unchanged - msUntilTick;
        ticks = beyondFirst > 0 && msBetweenTicks > 0
                    ? std::min(ticks,
                               static_cast<std::int64_t>(std::ceil(beyondFirst / msBetweenTicks)))
                    : 0;
    }
    return ticks;
}

void Pets::addPet(PetDefinition definition) {
    const double canvasWidth =
        m_engine && m_engine->canvasSize().x > 0 ? m_engine->canvasSize().x : kCanvasWidthFallback;
    // On a canvas 1920 wide the span is 1720, so x is a whole number from 100 to 1820 for r below
    // 1. On a canvas of 200 or less the span is 0 and x is 100.
    const double span = std::max(0.0, canvasWidth - 2 * kSpawnMargin);
    const double r = m_engine ? m_engine->random().next() : 0;
    const double x = kSpawnMargin + std::floor(r * (span + 1));
    // The anchor lies between the feet, so one frame height leaves room for an unscaled picture
    // above it. It is read before the definition is moved away below.
    const double y = AnimationRegistry::getFrameSize(definition).frameHeight;
    addPetAtPosition(std::move(definition), x, y);
}

// Does nothing, without a message, before the engine is known or when the scene is full. The
// definition is moved into the state machine part of the way through, so whatever is needed from
// it has to be read before that.
void Pets::addPetAtPosition(PetDefinition definition, double x, double y) {
    if (!m_engine || m_pets.size() >= kMaxPets)
        return;
    m_animationRegistry.registerSpriteStateAnimation(definition);
    // This list tells withdrawPetsWithoutPictures which kinds to check. A kind stays in it after
    // its last pet has left and goes only when it is withdrawn.
    if (std::none_of(m_kindsShown.begin(), m_kindsShown.end(),
                     [&](const PetDefinition& kind) { return kind.name == definition.name; }))
        m_kindsShown.push_back(definition);

    engine2d::Sprite& sprite =
        m_engine->addSprite({x, y}, UnreadablePictures::firstPictureKey(definition));
    sprite.setInteractive(true);
    sprite.setDraggable(true);

    // Held by pointer because the machine, the input manager and callers of pets() refer to the
    // pet by address, which must not change when m_pets grows.
    auto pet = std::make_unique<Pet>(sprite);
    for (const auto& state : definition.states)
        pet->availableStates.push_back(state.first);
    pet->direction = Direction::UNKNOWN;
    pet->id = freePetId(definition.id);
    pet->kind = definition.name;

    sprite.enableBody(engine2d::BodyDef{
        .allowGravity = true, .gravity = {0, 0}, .maxVelocity = {kMaxSpeedX, kMaxSpeedY}});
    scalePet(*pet, effectiveScale());
    sprite.setScale({std::abs(sprite.scale().x), sprite.scale().y});  // a new pet faces right

    // Every pet drops in and lands, with a picture for falling or holding the one it shows.
    const bool startsFalling = !definition.states.empty();
    // Only one pet at a time goes without a mood of its own and uses the page's. If that pet is
    // removed, the next one added finds the page's mood free and takes it.
    const bool pageMoodTaken = std::any_of(m_pets.begin(), m_pets.end(),
                                           [](const ScenePet& other) { return !other.ownMood; });
    std::unique_ptr<Mood> ownMood = pageMoodTaken ? std::make_unique<Mood>() : nullptr;
    auto fsm = std::make_unique<PetStateMachine>(
        *pet, *this,
        PetStateMachineOptions{.allowClimbing = m_settings.allowPetClimbing,
                               .frameRate = FRAME_RATE,
                               .moveVelocity = PET_MOVE_VELOCITY,
                               .baseScale = effectiveScale(),
                               .sprite = std::move(definition)},
        PetEnvironment{m_animationRegistry, m_engine->animations(), m_engine->random(),
                       m_engine->wallClock(), m_host.console(), ownMood ? *ownMood : m_mood});
    // Set before start, so that a first state that walks would already use the user's factors.
    overlayWalkSpeedMultipliers(*fsm);
    pet->fsm = fsm.get();

    // The pet joins the list before its machine starts, so that stateMachineOf and findBySprite
    // can find it during the first transition.
    m_pets.push_back(ScenePet{std::move(pet), std::move(fsm), std::move(ownMood)});
    m_pets.back().fsm->start(startsFalling ? std::optional<std::string_view>(StateName::Fall)
                                           : std::optional<std::string_view>(StateName::Idle));
    handOverPets();
}

void Pets::replacePet(PetDefinition definition) {
    for (ScenePet& scenePet : m_pets)
        destroyPet(scenePet);
    // Emptied before the new pet is added: the limit cannot block it, its plain id is free again
    // and it takes over the page's mood.
    m_pets.clear();
    addPet(std::move(definition));
}

// Works in two steps: destroyPet empties the machine pointer, then the entries without a machine
// are erased, so the list does not shift during the loop. Unlike sendAway it also takes the last
// pet and tells no window. An unknown id removes nothing.
void Pets::removePet(const std::string& id) {
    for (ScenePet& scenePet : m_pets) {
        if (scenePet.pet->id == id)
            destroyPet(scenePet);
    }
    std::erase_if(m_pets, [](const ScenePet& scenePet) { return !scenePet.fsm; });
    handOverPets();
}

bool Pets::sendAway(const std::string& id) {
    if (m_pets.size() < 2)
        return false;
    const auto found = std::find_if(m_pets.begin(), m_pets.end(), [&id](const ScenePet& scenePet) {
        return scenePet.pet->id == id;
    });
    if (found == m_pets.end())
        return false;
    // destroyPet leaves the entry in the list, so the iterator is still valid for the erase.
    destroyPet(*found);
    m_pets.erase(found);
    handOverPets();
    Json kinds = Json::array();
    for (const std::string& kind : kindsOnDesktop())
        kinds.push_back(kind);
    m_host.emitToAll(appEventText(AppEvent::PetsOnDesktop), Json{{"pets", std::move(kinds)}});
    return true;
}

// Gives one entry per pet, so two pets of a kind appear twice.
std::vector<std::string> Pets::kindsOnDesktop() const {
    std::vector<std::string> kinds;
    kinds.reserve(m_pets.size());
    for (const ScenePet& scenePet : m_pets)
        kinds.push_back(scenePet.pet->kind);
    return kinds;
}

std::string Pets::freePetId(const std::string& definitionId) const {
    const auto taken = [this](const std::string& id) {
        return std::any_of(m_pets.begin(), m_pets.end(),
                           [&id](const ScenePet& scenePet) { return scenePet.pet->id == id; });
    };
    if (!taken(definitionId))
        return definitionId;
    // The lowest free number is used again: with "A" and "A 3" on screen, the next one becomes "A
    // 2". The loop ends because the list is finite.
    for (std::size_t n = 2;; ++n) {
        std::string id = definitionId + " " + std::to_string(n);
        if (!taken(id))
            return id;
    }
}

// Two pets that meet while walking stop and greet each other, face to face, now and then.
void Pets::greetWhenMeeting() {
    if (m_pets.size() < 2 || !m_engine)
        return;
    const auto meetingView = [](const ScenePet& scenePet) {
        const Pet& pet = *scenePet.pet;
        const engine2d::Body* body = pet.sprite.body();
        return MeetingPet{
            .walking = scenePet.fsm->currentState() == StateName::Walk && body && body->enabled(),
            .x = pet.sprite.position().x,
            .y = pet.sprite.position().y,
            .halfWidth = PetBounds::halfWidth(pet),
            .velocityX = body ? body->velocity().x : 0,
            .monitor = pet.currentMonitorLabel.value_or(""),
            .lastMeetingMs = pet.lastMeetingMs};
    };
    for (std::size_t i = 0; i < m_pets.size(); ++i) {
        for (std::size_t j = i + 1; j < m_pets.size(); ++j) {
            // Both views are built anew for each pair. When pets 0 and 1 have just met, their new
            // meeting time rules out a meeting of 0 and 2 in the same tick.
            if (!areMeeting(meetingView(m_pets[i]), meetingView(m_pets[j]), m_msSinceStart))
                continue;
            Pet& a = *m_pets[i].pet;
            Pet& b = *m_pets[j].pet;
            // Stamped before the chance is drawn, so that a meeting without a greeting starts the
            // pause too. Otherwise the draw would be repeated at each tick while the two pass.
            a.lastMeetingMs = m_msSinceStart;
            b.lastMeetingMs = m_msSinceStart;
            if (m_engine->random().next() >= kGreetingChance)
                continue;
            const bool aOnLeft = a.sprite.position().x <= b.sprite.position().x;
            for (ScenePet* scenePet : {&m_pets[i], &m_pets[j]}) {
                scenePet->fsm->transition(StateName::Greet);
                // Cleared after the transition, so that no speed left by the change of state
                // carries the pet on.
                if (engine2d::Body* body = scenePet->pet->sprite.body())
                    body->setVelocityX(0);
            }
            // The sign of the x scale is the facing, positive for right. Taking the size alone
            // lets each pet be turned towards the other whichever way it faced.
            const double scaleA = std::abs(a.sprite.scale().x);
            const double scaleB = std::abs(b.sprite.scale().x);
            a.sprite.setScale({aOnLeft ? scaleA : -scaleA, a.sprite.scale().y});
            b.sprite.setScale({aOnLeft ? -scaleB : scaleB, b.sprite.scale().y});
        }
    }
}

// Keeps the facing: a sprite at x scale -1 that is given 2 ends at -2 across and 2 down. The scale
// passed in must be positive, or the sign would flip.
void Pets::scalePet(Pet& pet, double scale) {
    const double sign = pet.sprite.scale().x < 0 ? -1 : 1;
    pet.sprite.setScale({sign * scale, scale});
}

void Pets::scaleAllPets(double scale) {
    for (ScenePet& scenePet : m_pets)
        scalePet(*scenePet.pet, scale);
}

bool Pets::isBadSpot(const Pet& pet) const {
    return m_bounds.isBadSpot(pet);
}

double Pets::getSleepCornerX(const Pet& pet) const {
    return m_bounds.getSleepCornerX(pet);
}

const DesktopMonitor* Pets::walkingMonitor(const Pet& pet) const {
    return m_bounds.walkingMonitor(pet);
}

std::vector<Pet*> Pets::pets() const {
    std::vector<Pet*> list;
    list.reserve(m_pets.size());
    for (const ScenePet& scenePet : m_pets)
        list.push_back(scenePet.pet.get());
    return list;
}

// Compares addresses, not ids. Gives nullptr for a pet that is not in the list or whose machine
// has been destroyed.
PetStateMachine* Pets::stateMachineOf(const Pet& pet) const {
    for (const ScenePet& scenePet : m_pets) {
        if (scenePet.pet.get() == &pet)
            return scenePet.fsm.get();
    }
    return nullptr;
}

// petScale is kept while the override is off, so switching it on again brings the user's scale
// back.
double Pets::effectiveScale() const {
    return m_settings.allowOverridePetScale ? m_settings.petScale : DEFAULT_PET_SCALE;
}

// Strips are added in the order of m_virtualDesktop.monitors, and onFloorTouched relies on this to
// turn a strip's index into a monitor. The old strips go first, so that no floor of the former
// setting remains.
void Pets::rebuildMonitorFloors() {
    if (!m_engine)
        return;
    for (const std::uint32_t id : m_floorStrips)
        m_engine->physics().removeStaticBody(id);
    m_floorStrips.clear();
    for (const DesktopMonitor& monitor : m_virtualDesktop.monitors) {
        // Floors, not walls: a pet walking across a seam into the side of a higher floor
        // walks on, and the bounds rule sets it onto that floor as it passes the seam.
        m_floorStrips.push_back(m_engine->physics().addStaticBody(
            m_floors.floorStrip(monitor), engine2d::StaticFaces::topAndBottom));
    }
}

void Pets::onFloorTouched(engine2d::Sprite& sprite, std::uint32_t strip) {
    ScenePet* scenePet = findBySprite(sprite);
    engine2d::Body* body = sprite.body();
    if (!scenePet || !body)
        return;
    // A pet landing across a seam may come to stand on the neighbour's higher floor with its
    // feet over another monitor. Taken for the floor's own, it is set onto the floor of the
    // monitor under its feet by the bounds rule in this frame, as when it walks across; else,
    // since walking keeps the height, it would live on above its floor.
    const auto index = static_cast<std::size_t>(
        std::find(m_floorStrips.begin(), m_floorStrips.end(), strip) - m_floorStrips.begin());
    // A strip that is not in the list gives an index equal to the number of strips, which is also
    // the number of monitors, so the label then stays as it was.
    if (index < m_virtualDesktop.monitors.size())
        scenePet->pet->currentMonitorLabel = m_virtualDesktop.monitors[index].label;
    // The body is settled before onLanded, so that whatever the landing sets on it is not
    // overwritten here. A pet in a state such as drag loses its vertical speed and gravity too,
    // but is not told that it landed.
    body->setVelocityY(0);
    body->setAllowGravity(false);
    if (isFallingState(scenePet->fsm->currentState()))
        scenePet->fsm->onLanded();
}

// Detaches the handler before the sprite goes, then drops the machine; the empty machine pointer
// marks the entry as dead and makes a second call harmless. The caller has to erase the entry and
// must not use its sprite any more.
void Pets::destroyPet(ScenePet& scenePet) {
    if (!scenePet.fsm)
        return;
    scenePet.pet->sprite.setAnimationCompleteHandler(nullptr);
    if (m_engine)
        m_engine->destroySprite(scenePet.pet->sprite);
    scenePet.fsm.reset();
}

void Pets::withdrawPetsWithoutPictures() {
    const std::vector<UnreadablePictures::Withdrawn> withdrawn =
        m_unreadablePictures.takeWithdrawn(m_kindsShown);
    if (withdrawn.empty())
        return;
    for (const UnreadablePictures::Withdrawn& kind : withdrawn) {
        m_host.hostLog().errorOnce("Pet \"" + kind.kind + "\" is not offered: " + kind.reason);
        for (ScenePet& scenePet : m_pets) {
            if (scenePet.pet->kind == kind.kind)
                destroyPet(scenePet);
        }
        // Forgotten only after all pets of the kind are destroyed, so that the next frame does not
        // check it again.
        std::erase_if(m_kindsShown,
                      [&](const PetDefinition& shown) { return shown.name == kind.kind; });
    }
    std::erase_if(m_pets, [](const ScenePet& scenePet) { return !scenePet.fsm; });
    // The built-in pet stays on the desktop in their place.
    if (m_pets.empty()) {
        PetDefinition builtIn = builtInPets().front();
        if (builtIn.id.empty())
            builtIn.id = builtIn.name;
        // Added once the dead entries are gone, so that the limit and the id count living pets
        // only.
        addPet(std::move(builtIn));
    }
    handOverPets();
    Json kinds = Json::array();
    for (const std::string& kind : kindsOnDesktop())
        kinds.push_back(kind);
    m_host.emitToAll(appEventText(AppEvent::PetsOnDesktop), Json{{"pets", std::move(kinds)}});
}

// Has to follow each change to m_pets, since the input manager is given plain pointers to the
// pets. A drag that the engine still reports is left running.
void Pets::handOverPets() {
    // A pet destroyed while it was held takes its press with it.
    if (m_engine && m_engine->input().dragged() == nullptr)
        m_isDragging = false;
    m_input.setPets(pets());
}

void Pets::overlayWalkSpeedMultipliers(PetStateMachine& fsm) const {
    // Writes only the labels the settings name; other entries in the machine's map stay as they
    // are.
    for (const auto& [label, factor] : m_settings.monitorWalkSpeedMultipliers) {
        fsm.context().behavior.monitorWalkSpeedMultipliers[label] = factor;
    }
}

Pets::ScenePet* Pets::findBySprite(const engine2d::Sprite& sprite) {
    for (ScenePet& scenePet : m_pets) {
        // Skips entries whose machine is gone, so a caller may use fsm of the result without a
        // test.
        if (&scenePet.pet->sprite == &sprite && scenePet.fsm)
            return &scenePet;
    }
    return nullptr;
}

}  // namespace pomi::engine
