/*
 * Turns pet definitions into picture requests and then into one looping animation per state.
 * loadSpriteSheet claims the pet's name, checks the definition and hands its sheet or single
 * pictures to the loader. registerSpriteStateAnimation creates the animations when the textures
 * are there; otherwise it loads, waits and calls itself again. The claimed names stop
 * loadSpriteSheet from queueing a pet twice, and the settled names stop the waiting from
 * repeating. setAnimationRegistry has to run first, since both methods give up with a logged error
 * when there is no loader.
 */
#include "engine/AnimationRegistry.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <iostream>
#include <optional>

#include "engine2d/AssetAddress.h"

namespace pomi::engine {

namespace {

// Loading, the loaded check and the animation frames all take their keys from here, so they match
// only while the index is the picture's position in the state's list. Picture 2 of state "walk"
// for a pet named "cat" is "cat-walk-2".
std::string frameTextureKey(const PetDefinition& definition, const std::string& state,
                            std::size_t index) {
    return definition.name + "-" + state + "-" + std::to_string(index);
}

// Only "custom" pets name files on the user's disk; every other path is an asset address.
std::string pictureAddress(const PetDefinition& definition, const std::string& path) {
    return definition.type == "custom" ? engine2d::assetAddressForFile(path) : path;
}

// A sheet frame's edge as the loader takes it, or nothing when the definition's numbers
// make it too large for a picture (a division by a tiny frames-per-row, for example).
std::optional<int> frameEdge(double pixels) {
    // The negated comparison also refuses NaN, which a plain "greater than" would let through to
    // the cast. A sheet 400 wide with 0.001 frames per row gives 400000, above the limit of 40000,
    // so there is no edge.
    if (!(std::abs(pixels) <= PetDefinition::kLargestNumber))
        return std::nullopt;
    return static_cast<int>(pixels);
}

}  // namespace

AnimationRegistry::AnimationRegistry(double frameRate, HostLog& log)
    : m_frameRate(frameRate), m_log(log) {}

void AnimationRegistry::setAnimationRegistry(engine2d::Loader* load,
                                             engine2d::TextureStore* textures,
                                             engine2d::AnimationStore* anims) {
    m_load = load;
    m_textures = textures;
    m_anims = anims;
}

void AnimationRegistry::setSpriteConfig(std::vector<PetDefinition> spriteConfig) {
    m_spriteConfig = std::move(spriteConfig);
}

// Only queues pictures: nothing here starts the loader, registerSpriteStateAnimation does that.
// The definitions are taken by reference, so the stored ones have their state names lowered too.
void AnimationRegistry::loadAllSpriteSheet() {
    if (!m_spriteConfig)
        return;
    try {
        for (PetDefinition& definition : *m_spriteConfig)
            loadSpriteSheet(definition);
    } catch (const std::exception& error) {
        // The try surrounds the whole loop, so the definitions after the one that threw are not
        // loaded.
        std::cerr << "Error in AnimationRegistry loadAllSpriteSheet() " << error.what()
                  << std::endl;
    }
}

void AnimationRegistry::loadSpriteSheet(PetDefinition& definition) {
    if (!m_load) {
        m_log.error("Loader manager is not set");
        return;
    }
    // State names are part of the picture keys, so they are lowered before a key is built.
    // Registration lowers them as well and so arrives at the same keys.
    definition.lowerStateNames();
    // The claim comes first, so an invalid definition keeps its name claimed.
    if (checkDuplicateName(definition.name))
        return;
    if (!validatePetSprite(definition))
        return;
    if (definition.useIndividualFrames) {
        loadIndividualFrames(definition);
        return;
    }
    // Validation has to come before this, because the size may be a division by the frames per row
    // and the row count, which it has checked are not 0.
    const FrameSize size = getFrameSize(definition);
    const std::optional<int> width = frameEdge(size.frameWidth);
    const std::optional<int> height = frameEdge(size.frameHeight);
    if (!width || !height) {
        std::cerr << "[pets] " << definition.name << ": a frame of " << size.frameWidth << " x "
                  << size.frameHeight << " pixels is out of range; the sheet is not loaded"
                  << std::endl;
        return;
    }
    m_load->spriteSheet(definition.name, pictureAddress(definition, definition.imageSrc),
                        {*width, *height, sheetFrameNumbers(definition)});
}

void AnimationRegistry::loadIndividualFrames(const PetDefinition& definition) {
    if (!m_load)
        return;
    for (const auto& [state, stateDefinition] : definition.states) {
        // A validated definition has pictures in each state; the test matters when this method is
        // called directly.
        if (!stateDefinition.frames)
            continue;
        const std::vector<std::string>& frames = *stateDefinition.frames;
        for (std::size_t i = 0; i < frames.size(); ++i) {
            if (frames[i].empty())
                continue;  // nothing to load: left out of the animation
            m_load->image(frameTextureKey(definition, state, i),
                          pictureAddress(definition, frames[i]));
        }
    }
}

// Works in up to two passes. The first finds the textures missing, queues them, leaves a wait
// behind and returns; the second runs from that wait and creates the animations. If the name was
// claimed earlier, loadSpriteSheet queues nothing more and start() runs on what is already queued.
void AnimationRegistry::registerSpriteStateAnimation(PetDefinition& definition) {
    if (!m_anims) {
        m_log.error("Anims manager is not set");
        return;
    }
    if (!m_load) {
        m_log.error("Loader manager is not set");
        return;
    }
    definition.lowerStateNames();
    if (!validatePetSprite(definition))
        return;

    // A failed picture can keep picturesLoaded false for good. Without the settled name, the
    // completion callback would then load and wait again each time it ran.
    if (!picturesLoaded(definition) && !m_settledName.contains(definition.name)) {
        loadSpriteSheet(definition);
        // Finished waits are cleared out here, before a new one is added, and not by their own
        // callback: with its name settled, the callback's call skips this branch and so never
        // destroys the wait it is running from.
        std::erase_if(m_waits,
                      [](const engine2d::CompletionWait& wait) { return !wait.pending(); });
        // The callback keeps its own copy of the definition, because the caller's may be gone by
        // the time the loader completes. It is mutable since registering lowers the state names in
        // place.
        m_waits.push_back(m_load->onceComplete([this, waiting = definition]() mutable {
            // Every picture queued for the name has been tried by now: the ones that failed
            // are left out, and are not queued again.
            m_settledName.insert(waiting.name);
            registerSpriteStateAnimation(waiting);
        }));
        // Waiting first: with nothing to load, the loader completes inside start().
        m_load->start();
        return;
    }
    for (const engine2d::AnimationDef& animation : getAnimationConfigPerSprite(definition)) {
        // An existing key is never replaced: the first definition under a name wins.
        if (!m_anims->exists(animation.key))
            m_anims->create(animation);
    }
}

double AnimationRegistry::frameRateOf(const StateDefinition& state) const {
    return state.frameRate > 0 ? state.frameRate : m_frameRate;
}

bool AnimationRegistry::picturesLoaded(const PetDefinition& definition) const {
    if (definition.useIndividualFrames)
        return areIndividualFramesLoaded(definition);
    return m_textures && m_textures->exists(definition.name);
}

// Tests only the first picture of each state, so a true result does not promise the later ones. A
// state without pictures counts as loaded, having nothing to wait for.
bool AnimationRegistry::areIndividualFramesLoaded(const PetDefinition& definition) const {
    if (!m_textures)
        return false;
    return std::all_of(definition.states.begin(), definition.states.end(), [&](const auto& state) {
        const auto& frames = state.second.frames;
        return !frames || frames->empty() ||
               m_textures->exists(frameTextureKey(definition, state.first, 0));
    });
}

std::vector<engine2d::AnimationDef> AnimationRegistry::getAnimationConfigPerSprite(
    const PetDefinition& definition) const {
    if (definition.states.empty() || !m_anims)
        return {};
    if (definition.useIndividualFrames)
        return getAnimationConfigForIndividualFrames(definition);

    std::vector<engine2d::AnimationDef> animations;
    const int rowLength = getHighestFrameMax(definition);
    for (const auto& [state, sheetState] : definition.states) {
        const int first =
            sheetState.start != 0 ? sheetState.start - 1 : (sheetState.spriteLine - 1) * rowLength;
        const int last = sheetState.end != 0 ? sheetState.end - 1 : first + sheetState.frameMax - 1;
        engine2d::AnimationDef animation{
            getStateName(state, definition), {}, frameRateOf(sheetState), REPEAT};
        // Without a texture store the animation is still returned, with no frames in it.
        if (m_textures) {
            for (const int frame : m_textures->frameRange(definition.name, first, last)) {
                animation.frames.push_back({definition.name, frame});
            }
        }
        animations.push_back(std::move(animation));
    }
    return animations;
}

std::vector<engine2d::AnimationDef> AnimationRegistry::getAnimationConfigForIndividualFrames(
    const PetDefinition& definition) const {
    std::vector<engine2d::AnimationDef> animations;
    for (const auto& [state, stateDefinition] : definition.states) {
        if (!stateDefinition.frames)
            continue;
        engine2d::AnimationDef animation{
            getStateName(state, definition), {}, frameRateOf(stateDefinition), REPEAT};
        for (std::size_t i = 0; i < stateDefinition.frames->size(); ++i) {
            // Each picture is a texture of its own, so the frame number is 0 and the key tells the
            // pictures apart. Empty paths get a key too, which keeps the positions in step with
            // loading.
            animation.frames.push_back({frameTextureKey(definition, state, i), 0});
        }
        animations.push_back(std::move(animation));
    }
    return animations;
}

std::string AnimationRegistry::getStateName(std::string_view state,
                                            const PetDefinition& definition) {
    return std::string(state) + "-" + definition.name;
}

int AnimationRegistry::getHighestFrameMax(const PetDefinition& definition) {
    // A given row length wins, with any fraction cut off by the cast; otherwise the longest state
    // sets it.
    if (definition.highestFrameMax != 0)
        return static_cast<int>(definition.highestFrameMax);
    int highest = 0;
    for (const auto& state : definition.states) {
        // One state without frameMax makes the result 0 whatever the others hold. States with a
        // start are unaffected, as they never use the row length.
        if (state.second.frameMax == 0)
            return 0;
        highest = std::max(highest, state.second.frameMax);
    }
    return highest;
}

std::vector<std::pair<int, int>> AnimationRegistry::sheetFrameRanges(
    const PetDefinition& definition) {
    std::vector<std::pair<int, int>> ranges;
    if (definition.useIndividualFrames)
        return ranges;
    const int rowLength = getHighestFrameMax(definition);
    for (const auto& [state, sheetState] : definition.states) {
        // With numbers no larger than kLargestNumber the product fits an int: (40000 - 1) * 40000
        // is 1599960000.
        const int first =
            sheetState.start != 0 ? sheetState.start - 1 : (sheetState.spriteLine - 1) * rowLength;
        const int last = sheetState.end != 0 ? sheetState.end - 1 : first + sheetState.frameMax - 1;
        // Drops ranges that are empty or lie wholly below frame 0, and cuts the rest off at 0: -3
        // to 3 becomes 0 to 3.
        if (last >= 0 && last >= first)
            ranges.emplace_back(std::max(0, first), last);
    }
    // Merging looks only at the last merged range, so the ranges must be in ascending order first.
    std::sort(ranges.begin(), ranges.end());
    std::vector<std::pair<int, int>> merged;
    for (const auto& range : ranges) {
        // The + 1 also joins ranges that merely touch: 0 to 3 and 4 to 7 become 0 to 7, while 0 to
        // 3 and 5 to 7 stay apart. Taking the larger end keeps 0 to 9 whole when 2 to 4 follows
        // it.
        if (!merged.empty() && range.first <= merged.back().second + 1)
            merged.back().second = std::max(merged.back().second, range.second);
        else
            merged.push_back(range);
    }
    return merged;
}

std::vector<int> AnimationRegistry::sheetFrameNumbers(const PetDefinition& definition) {
    std::vector<int> numbers;
    for (const auto& [first, last] : sheetFrameRanges(definition)) {
        // The ranges are ascending and apart, so no number appears twice, and when the cap is
        // reached it is the highest frames that are left out.
        for (int frame = first; frame <= last && numbers.size() < kMostPreparedFrames; ++frame)
            numbers.push_back(frame);
    }
    return numbers;
}

FrameSize AnimationRegistry::getFrameSize(const PetDefinition& definition) {
    if (definition.useIndividualFrames)
        return {64, 64};
    if (definition.frameSize != 0)
        return {definition.frameSize, definition.frameSize};
    // The caller must have ruled out zero divisors, as validatePetSprite does. A sheet 800 wide
    // with 8 frames per row has frames 100 wide; the result may be fractional.
    return {definition.width / definition.highestFrameMax,
            definition.height / definition.totalSpriteLine};
}

bool AnimationRegistry::checkDuplicateName(const std::string& name) {
    // Asking is also claiming, and nothing here gives a name back, so a second loadSpriteSheet for
    // the same name does nothing.
    return !m_registeredName.insert(name).second;
}

bool AnimationRegistry::validatePetSprite(const PetDefinition& definition) {
    if (definition.name.empty() || !definition.hasStates)
        return false;
    const auto& states = definition.states;
    if (definition.useIndividualFrames) {
        return std::all_of(states.begin(), states.end(), [](const auto& state) {
            return state.second.frames && !state.second.frames->empty();
        });
    }
    if (definition.imageSrc.empty())
        return false;
    // Either a square edge or all four sheet numbers will do, which are the two ways getFrameSize
    // can work out a size.
    const bool sheetSize = definition.frameSize != 0 ||
                           (definition.width != 0 && definition.height != 0 &&
                            definition.highestFrameMax != 0 && definition.totalSpriteLine != 0);
    if (!sheetSize)
        return false;
    return std::all_of(states.begin(), states.end(), [](const auto& state) {
        const StateDefinition& s = state.second;
        return (s.spriteLine != 0 && s.frameMax != 0) || (s.start != 0 && s.end != 0);
    });
}

}  // namespace pomi::engine
