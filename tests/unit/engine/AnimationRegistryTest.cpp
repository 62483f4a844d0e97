/*
 * These tests turn pet definitions written as JSON into textures and animations, using real stores
 * and a loader that decodes pictures from memory. Loading a sprite sheet claims the pet's name and
 * only queues its pictures, so the test must start the loader. Registering a state animation
 * queues what is missing, starts the loader itself and creates the animations once loading
 * completes. Textures are keyed by name, state and position, as in "Kit-walk-0", and animations by
 * state and name, as in "walk-Kit". Further tests cover missing pictures, repeated registration,
 * and registries destroyed while pictures are still on their way.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Recorders.h"
#include "engine/AnimationRegistry.h"
#include "engine/BuiltInPets.h"
#include "engine2d/AssetAddress.h"
#include "engine2d/Loader.h"
#include "engine2d/TestPictures.h"

namespace pomi::engine {
namespace {

using Json = nlohmann::ordered_json;
using engine2d::testing::opaquePicture;

// The result has to be kept in a variable before it is registered or loaded, because the registry
// may change the definition it is given, for example by lowering state names.
PetDefinition parse(const std::string& text) {
    return PetDefinition::fromJson(Json::parse(text));
}

// A registry wired to real stores and a loader reading pictures from memory.
class AnimationRegistryTest : public ::testing::Test {
protected:
    AnimationRegistryTest() {
        m_registry.setAnimationRegistry(&m_loader, &m_textures, &m_animations);
    }

    // An unknown key gives an empty list, the same as an animation without frames.
    std::vector<int> animationFrames(const std::string& key) const {
        std::vector<int> numbers;
        if (const engine2d::Animation* animation = m_animations.find(key)) {
            for (const auto& frame : animation->frames())
                numbers.push_back(frame.frame);
        }
        return numbers;
    }
    std::size_t animationLength(const std::string& key) const {
        const engine2d::Animation* animation = m_animations.find(key);
        return animation ? animation->frames().size() : 0;
    }

    // The order of these members matters: each is built from ones above it, and destruction runs
    // in reverse, so the registry goes before the loader and stores it points to.
    engine2d::testing::MemoryDecoder m_decoder;
    engine2d::TextureStore m_textures;
    engine2d::AnimationStore m_animations{m_textures};
    engine2d::Loader m_loader{m_textures, m_decoder};
    testing::RecordingHostLog m_log;
    // 24 is the frame rate for states that do not give one of their own.
    AnimationRegistry m_registry{24, m_log};
};

// The states are JSON text pasted into a definition. The expected frames count from 0 across the
// whole sheet, row by row.
struct SheetCase {
    const char* name;
    const char* states;
    std::vector<int> frames;  // of the state "s"
};

class SheetFramesTest : public AnimationRegistryTest,
                        public ::testing::WithParamInterface<SheetCase> {};

TEST_P(SheetFramesTest, StatePlaysItsRangeOfTheSheet) {
    // 13 × 4 frames of 8 × 8.
    m_decoder.add("/sheet.png", opaquePicture(104, 32));
    PetDefinition pet =
        parse(std::string(R"({"name":"Kestrel","imageSrc":"/sheet.png","frameSize":8,"states":)") +
              GetParam().states + "}");
    // No start call is needed before finish, because registering sets the loader going.
    m_registry.registerSpriteStateAnimation(pet);
    m_loader.finish();
    EXPECT_EQ(animationFrames("s-Kestrel"), GetParam().frames);
    EXPECT_EQ(m_animations.find("s-Kestrel")->frameRate(), 24);
    // A repeat of -1 means the animation runs without end.
    EXPECT_EQ(m_animations.find("s-Kestrel")->repeat(), -1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SheetFramesTest,
    ::testing::Values(
        SheetCase{
            "ThirdRowBeginsAtTwentySix",
            R"({"a":{"spriteLine":1,"frameMax":1},"b":{"spriteLine":2,"frameMax":4},"s":{"spriteLine":3,"frameMax":13}})",
            {26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38}},
        SheetCase{"StartAndEndWinOverSpriteLine",
                  R"({"s":{"spriteLine":3,"frameMax":13,"start":5,"end":8}})",
                  {4, 5, 6, 7}},
        SheetCase{
            "NumbersOutsideTheSheetAreLeftOut", R"({"s":{"start":50,"end":60}})", {49, 50, 51}}),
    [](const ::testing::TestParamInfo<SheetCase>& info) { return info.param.name; });

TEST_F(AnimationRegistryTest, StateNamedWalkIsRegisteredAsWalk) {
    m_decoder.add("/w.png", opaquePicture(4, 4));
    PetDefinition pet = parse(
        R"({"name":"Kit","useIndividualFrames":true,"states":{"Walk":{"frames":["/w.png"]}}})");
    m_registry.registerSpriteStateAnimation(pet);
    m_loader.finish();
    EXPECT_EQ(pet.states[0].first, "walk") << "lowered in the caller's definition";
    EXPECT_TRUE(m_textures.exists("Kit-walk-0"));
    EXPECT_EQ(animationLength("walk-Kit"), 1u);
}

// The type is compared with case. "custom" turns a path into the asset address of a disk file,
// while "CUSTOM" uses the path as it stands. The decoder knows b.png only under its disk address,
// so the pet "Upper" asks for an address that has no picture.
TEST_F(AnimationRegistryTest, OnlyTheExactTypeCustomNamesFilesOnDisk) {
    m_decoder.add("/pets/a.png", opaquePicture(4, 4));
    m_decoder.add(engine2d::assetAddressForFile("/disk/b.png"), opaquePicture(4, 4));
    const char* pets[] = {
        R"({"name":"Asset","type":"CUSTOM","useIndividualFrames":true,"states":{"s":{"frames":["/pets/a.png"]}}})",
        R"({"name":"Disk","type":"custom","useIndividualFrames":true,"states":{"s":{"frames":["/disk/b.png"]}}})",
        R"({"name":"Upper","type":"CUSTOM","useIndividualFrames":true,"states":{"s":{"frames":["/disk/b.png"]}}})",
    };
    for (const char* text : pets) {
        PetDefinition pet = parse(text);
        m_registry.loadSpriteSheet(pet);
    }
    // loadSpriteSheet has only queued the pictures so far, so loading must be started by hand.
    m_loader.start();
    m_loader.finish();
    EXPECT_TRUE(m_textures.exists("Asset-s-0"));
    EXPECT_TRUE(m_textures.exists("Disk-s-0"));
    EXPECT_FALSE(m_textures.exists("Upper-s-0")) << "an asset address, not a disk file";
}

TEST_F(AnimationRegistryTest, InvalidDefinitionKeepsItsNameClaimed) {
    m_decoder.add("/w.png", opaquePicture(4, 4));
    PetDefinition broken =
        parse(R"({"name":"Kit","useIndividualFrames":true,"states":{"walk":{"frames":[]}}})");
    PetDefinition fixed = parse(
        R"({"name":"Kit","useIndividualFrames":true,"states":{"walk":{"frames":["/w.png"]}}})");
    // The empty frames list makes this definition invalid, but its name is claimed all the same.
    // The sound definition that follows is then turned away as a duplicate, and its texture never
    // appears.
    m_registry.loadSpriteSheet(broken);
    m_registry.loadSpriteSheet(fixed);
    m_loader.start();
    m_loader.finish();
    EXPECT_FALSE(m_textures.exists("Kit-walk-0"));
    EXPECT_TRUE(m_registry.checkDuplicateName("Kit"));
}

TEST_F(AnimationRegistryTest, RegistrationWaitsForItsPicturesAndNeverReplacesAnimations) {
    m_decoder.add("/a.png", opaquePicture(4, 4));
    m_decoder.add("/b.png", opaquePicture(4, 4));
    PetDefinition pet = parse(
        R"({"name":"Kit","useIndividualFrames":true,"states":{"walk":{"frames":["/a.png","/b.png"]}}})");
    m_registry.registerSpriteStateAnimation(pet);
    EXPECT_FALSE(m_animations.exists("walk-Kit")) << "returns before the pictures are in";
    m_loader.finish();
    EXPECT_EQ(animationLength("walk-Kit"), 2u);

    PetDefinition changed = parse(
        R"({"name":"Kit","useIndividualFrames":true,"states":{"walk":{"frames":["/a.png"]}}})");
    m_registry.registerSpriteStateAnimation(changed);
    m_registry.registerSpriteStateAnimation(pet);
    // The changed definition lists one picture, so a length of 2 shows that the first animation
    // was kept.
    EXPECT_EQ(animationLength("walk-Kit"), 2u);
    EXPECT_FALSE(m_loader.isLoading());
}

TEST_F(AnimationRegistryTest, StatePlaysAtItsOwnFrameRateWhenItGivesOne) {
    m_decoder.add("/a.png", opaquePicture(4, 4));
    PetDefinition pet = parse(
        R"({"name":"Kit","useIndividualFrames":true,"states":{)"
        R"("walk":{"frames":["/a.png"],"frameRate":6.25},"sit":{"frames":["/a.png"],"frameRate":-3},)"
        R"("stand":{"frames":["/a.png"]}}})");
    m_registry.registerSpriteStateAnimation(pet);
    m_loader.finish();
    // 6.25 has an exact binary form, so comparing for equality is sound here.
    EXPECT_EQ(m_animations.find("walk-Kit")->frameRate(), 6.25);
    EXPECT_EQ(m_animations.find("sit-Kit")->frameRate(), 24) << "a rate below 0 is not given";
    EXPECT_EQ(m_animations.find("stand-Kit")->frameRate(), 24);
}

TEST_F(AnimationRegistryTest, RegistryGoneBeforeThePicturesArriveIsNotCalledBack) {
    m_decoder.add("/a.png", opaquePicture(4, 4));
    {
        testing::RecordingHostLog log;
        // This registry uses the fixture's loader and stores, which outlive it. It is destroyed at
        // the end of the block, with its picture queued and its completion callback still pending.
        AnimationRegistry registry(24, log);
        registry.setAnimationRegistry(&m_loader, &m_textures, &m_animations);
        PetDefinition pet = parse(
            R"({"name":"Kit","useIndividualFrames":true,"states":{"walk":{"frames":["/a.png"]}}})");
        registry.registerSpriteStateAnimation(pet);
    }
    m_loader.finish();
    // Only the callback is dropped. The loader finishes its own work, so the texture still
    // arrives.
    EXPECT_TRUE(m_textures.exists("Kit-walk-0"));
    EXPECT_FALSE(m_animations.exists("walk-Kit"));
}

TEST_F(AnimationRegistryTest, RegistryTornDownByAnEarlierCallbackIsNotCalledBack) {
    m_decoder.add("/a.png", opaquePicture(4, 4));
    testing::RecordingHostLog log;
    // The registry is held by pointer so that a callback can destroy it in the middle of the
    // loader's completion round.
    auto registry = std::make_unique<AnimationRegistry>(24, log);
    registry->setAnimationRegistry(&m_loader, &m_textures, &m_animations);
    // Like a scene reloaded from a completion callback that runs before the registry's own.
    const auto teardown = m_loader.onceComplete([&registry] { registry.reset(); });
    PetDefinition pet = parse(
        R"({"name":"Kit","useIndividualFrames":true,"states":{"walk":{"frames":["/a.png"]}}})");
    // This must come after the teardown callback is added, so that the registry's own callback
    // stands behind it and is still due when the registry goes.
    registry->registerSpriteStateAnimation(pet);
    m_loader.finish();
    // The null pointer shows that the teardown really ran, so the missing animation below is not
    // for want of a completed load.
    EXPECT_EQ(registry, nullptr);
    EXPECT_TRUE(m_textures.exists("Kit-walk-0"));
    EXPECT_FALSE(m_animations.exists("walk-Kit"));
}

TEST_F(AnimationRegistryTest, CustomPetWithAMissingFirstPicturePlaysTheRestAndTriesItOnce) {
    int failures = 0;
    m_loader.setErrorHandler([&failures](const std::string&, const std::string&) { ++failures; });
    m_decoder.add(engine2d::assetAddressForFile("/disk/b.png"), opaquePicture(4, 4));
    m_decoder.add(engine2d::assetAddressForFile("/disk/c.png"), opaquePicture(4, 4));
    PetDefinition pet = parse(
        R"({"name":"Kit","type":"custom","useIndividualFrames":true,)"
        R"("states":{"walk":{"frames":["/disk/missing.png","/disk/b.png","/disk/c.png"]},"sit":{"frames":["/disk/b.png"]}}})");
    m_registry.registerSpriteStateAnimation(pet);
    m_loader.finish();
    // Of three listed pictures the first cannot be loaded, so the animation is made from the
    // remaining two instead of being given up.
    EXPECT_EQ(animationLength("walk-Kit"), 2u);
    EXPECT_EQ(animationLength("sit-Kit"), 1u);

    // A picture that failed once must not be asked for again, or each registration would bring
    // another load and another error. The count of failures therefore stays at 1.
    for (int again = 0; again < 3; ++again)
        m_registry.registerSpriteStateAnimation(pet);
    EXPECT_FALSE(m_loader.isLoading()) << "nothing is queued again";
    m_loader.finish();
    EXPECT_EQ(failures, 1);
}

TEST_F(AnimationRegistryTest, FramesThatAreNotTextLeaveTheOthersUnderTheirOwnPositions) {
    m_decoder.add("/a.png", opaquePicture(4, 4));
    m_decoder.add("/c.png", opaquePicture(4, 4));
    PetDefinition pet = parse(
        R"({"name":"Kit","useIndividualFrames":true,"states":{"walk":{"frames":["/a.png",7,"/c.png"]}}})");
    m_registry.registerSpriteStateAnimation(pet);
    m_loader.finish();
    EXPECT_TRUE(m_textures.exists("Kit-walk-0"));
    // The number 7 is skipped but keeps its position, so "/c.png" is stored as 2 and not moved up
    // to 1.
    EXPECT_FALSE(m_textures.exists("Kit-walk-1"));
    EXPECT_TRUE(m_textures.exists("Kit-walk-2"));
    EXPECT_EQ(animationLength("walk-Kit"), 2u);
}

TEST_F(AnimationRegistryTest, SheetFrameTooLargeForAPictureIsNotQueued) {
    m_decoder.add("/sheet.png", opaquePicture(64, 64));
    // A width of 64 shared among 1e-300 frames makes one frame about 6.4e301 wide, more than any
    // picture can hold. The definition must be refused before such a size reaches the loader.
    PetDefinition pet = parse(
        R"({"name":"Tiny","imageSrc":"/sheet.png","width":64,"height":64,"highestFrameMax":1e-300,"totalSpriteLine":1,)"
        R"("states":{"s":{"spriteLine":1,"frameMax":1}}})");
    ::testing::internal::CaptureStderr();
    m_registry.loadSpriteSheet(pet);
    const std::string console = ::testing::internal::GetCapturedStderr();
    m_loader.start();
    // With nothing queued, start leaves the loader idle.
    EXPECT_FALSE(m_loader.isLoading());
    EXPECT_NE(console.find("[pets] Tiny: a frame of"), std::string::npos) << console;
}

TEST_F(AnimationRegistryTest, MissingStoresAreReportedToTheHostLog) {
    AnimationRegistry registry(24, m_log);
    PetDefinition pet = builtInPets().front();
    registry.registerSpriteStateAnimation(pet);
    registry.loadSpriteSheet(pet);
    // The animation store is now present but the loader is null, so registering gets past its
    // first check and reports the loader instead.
    registry.setAnimationRegistry(nullptr, &m_textures, &m_animations);
    registry.registerSpriteStateAnimation(pet);
    EXPECT_EQ(m_log.errors,
              (std::vector<std::string>{"Anims manager is not set", "Loader manager is not set",
                                        "Loader manager is not set"}));
    // The stores are checked before the name is claimed. Otherwise a call made too early would
    // block the pet for good.
    EXPECT_FALSE(registry.checkDuplicateName("Pomi")) << "nothing was claimed";
}

TEST_F(AnimationRegistryTest, LoadsEveryConfiguredPetOnceTheListIsSet) {
    m_decoder.add("/a.png", opaquePicture(4, 4));
    // Without a configured list this does nothing, and it may be called again once the list is
    // set.
    m_registry.loadAllSpriteSheet();
    m_loader.start();
    EXPECT_FALSE(m_loader.isLoading());

    m_registry.setSpriteConfig(
        {parse(R"({"name":"A","useIndividualFrames":true,"states":{"s":{"frames":["/a.png"]}}})"),
         parse(R"({"name":"B","useIndividualFrames":true,"states":{"S":{"frames":["/a.png"]}}})")});
    m_registry.loadAllSpriteSheet();
    m_loader.start();
    m_loader.finish();
    EXPECT_TRUE(m_textures.exists("A-s-0"));
    EXPECT_TRUE(m_textures.exists("B-s-0"));
    // The state "S" was lowered in the list the registry holds, not merely in a copy used for
    // loading.
    EXPECT_EQ(m_registry.getSpriteConfig()->at(1).states[0].first, "s");
}

TEST_F(AnimationRegistryTest, BuiltInPetPlaysWithoutItsMissingPictures) {
    std::vector<PetDefinition> pets = builtInPets();
    for (const auto& state : pets[0].states) {
        // The frames are dereferenced without a check, so each state of the first built-in pet
        // must list its pictures.
        for (const std::string& path : *state.second.frames) {
            if (path != "/media/Pomi/walk/frame_19.png" &&
                path != "/media/Pomi/petting/frame_60.png") {
                m_decoder.add(path, opaquePicture(2, 2));
            }
        }
    }
    m_registry.setSpriteConfig(pets);
    m_registry.loadAllSpriteSheet();
    m_loader.start();
    m_loader.finish();
    // A fresh definition works here although the name is already claimed by loadAllSpriteSheet: a
    // claimed name stops a second load, not the making of animations.
    PetDefinition pomi = builtInPets().front();
    m_registry.registerSpriteStateAnimation(pomi);

    EXPECT_EQ(animationLength("walk-Pomi"), 19u);
    EXPECT_EQ(animationLength("petting-Pomi"), 88u);
    EXPECT_EQ(animationLength("stand-Pomi"), 27u);
    EXPECT_EQ(animationLength("walk-to-sit-Pomi"), 89u);
    // "sit-Pomi" is formed like an animation key, and no texture bears that name, so the texture
    // store answers with its placeholder.
    EXPECT_EQ(m_textures.getOrMissing("sit-Pomi").key(), "__missing");
    // Two texture keys lead to the same frames, so a picture used by several states takes memory
    // once.
    EXPECT_EQ(m_textures.find("Pomi-sit-0")->frames(), m_textures.find("Pomi-stand-0")->frames())
        << "one picture, held once";
}

}  // namespace
}  // namespace pomi::engine
