#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/PetDefinition.h"
#include "engine/host/HostLog.h"
#include "engine2d/Animation.h"
#include "engine2d/AnimationStore.h"
#include "engine2d/CompletionWait.h"
#include "engine2d/Loader.h"
#include "engine2d/TextureStore.h"

namespace pomi::engine {

struct FrameSize {
    double frameWidth = 0;   // pixels
    double frameHeight = 0;  // pixels
};

// The animation registry: validates pet definitions, has the engine load their pictures
// and registers one animation per state.
//
// Keys: a sheet's texture is the pet's name; a picture of the image-per-frame form is
// "name-state-i"; an animation is "state-name".
class AnimationRegistry {
public:
    static constexpr int REPEAT = -1;  // every animation repeats forever

    AnimationRegistry(double frameRate, HostLog& log);

    void setAnimationRegistry(engine2d::Loader* load, engine2d::TextureStore* textures,
                              engine2d::AnimationStore* anims);
    void setSpriteConfig(std::vector<PetDefinition> spriteConfig);
    const std::optional<std::vector<PetDefinition>>& getSpriteConfig() const {
        return m_spriteConfig;
    }

    void loadAllSpriteSheet();
    void loadSpriteSheet(PetDefinition& definition);
    void loadIndividualFrames(const PetDefinition& definition);
    // Registers the animations, first having the pictures loaded when they are not; then
    // it returns at once and registers when the loader completes, from the pictures that
    // loaded (a picture that failed is left out and not tried again).
    void registerSpriteStateAnimation(PetDefinition& definition);

    bool areIndividualFramesLoaded(const PetDefinition& definition) const;
    std::vector<engine2d::AnimationDef> getAnimationConfigPerSprite(
        const PetDefinition& definition) const;
    std::vector<engine2d::AnimationDef> getAnimationConfigForIndividualFrames(
        const PetDefinition& definition) const;

    static std::string getStateName(std::string_view state, const PetDefinition& definition);
    static int getHighestFrameMax(const PetDefinition& definition);
    static FrameSize getFrameSize(const PetDefinition& definition);
    // The sheet frames the states play, as ranges of 0-based numbers (first and last
    // included), ascending and apart. Empty for the image-per-frame form.
    static std::vector<std::pair<int, int>> sheetFrameRanges(const PetDefinition& definition);
    // The same frames one by one, at most kMostPreparedFrames of them; only these are
    // prepared from the sheet.
    static std::vector<int> sheetFrameNumbers(const PetDefinition& definition);
    static constexpr std::size_t kMostPreparedFrames = 65536;
    // True when the name is claimed already; otherwise claims it.
    bool checkDuplicateName(const std::string& name);
    static bool validatePetSprite(const PetDefinition& definition);

private:
    double frameRateOf(const StateDefinition& state) const;
    bool picturesLoaded(const PetDefinition& definition) const;

    double m_frameRate;
    HostLog& m_log;
    std::optional<std::vector<PetDefinition>> m_spriteConfig;
    std::unordered_set<std::string> m_registeredName;
    // Names whose pictures have been through a load, loaded or not.
    std::unordered_set<std::string> m_settledName;
    engine2d::Loader* m_load = nullptr;
    engine2d::TextureStore* m_textures = nullptr;
    engine2d::AnimationStore* m_anims = nullptr;
    // Registrations waiting for their pictures; dropped with the registry.
    std::vector<engine2d::CompletionWait> m_waits;
};

}  // namespace pomi::engine
