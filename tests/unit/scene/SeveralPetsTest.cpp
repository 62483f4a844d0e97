/*
 * Puts several pets into one scene and checks their ids, shared pictures, the limit on their
 * number, sending away and greeting. Ids are unique per pet while kinds may repeat, and the
 * windows are told about kinds. Greeting is tested twice: in the running scene, where chance
 * decides, and through areMeeting alone, which takes plain values and a time. The last test covers
 * pets whose sheet cannot be loaded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneRig.h"
#include "engine/pet/StateNames.h"
#include "engine/scene/PetMeeting.h"

namespace pomi::engine {
namespace {

using testing::desktopOf;
using testing::monitor;
using testing::SceneRig;
using testing::testPet;

const VirtualDesktop kOneMonitor = desktopOf({monitor("main", 0, 0, 1920, 1080, 40, 1, true)});

// The type goes in as text, so the tests below depend on the exact wording the scene listens for.
Json change(const std::string& type, Json value) {
    return Json{{"message", "Hey, re-render pets! :)"},
                {"dispatchType", type},
                {"value", std::move(value)}};
}

Json petJson(const std::string& name) {
    Json states = Json::object();
    // One frame for each of three states is all these pets get; the address is built from the
    // name, so each kind has its own pictures.
    for (const char* state : {"stand", "walk", "fall"})
        states[state] = Json{{"frames", Json::array({"/" + name + "/" + state + "/0.png"})}};
    return Json{{"name", name}, {"id", name}, {"useIndividualFrames", true}, {"states", states}};
}

// Keeps the scene's order, and the tests compare it: a newly added pet comes last.
std::vector<std::string> idsOf(const Pets& scene) {
    std::vector<std::string> ids;
    for (const Pet* pet : scene.pets())
        ids.push_back(pet->id);
    return ids;
}

class SeveralPetsTest : public ::testing::Test {
protected:
    void start(std::vector<PetDefinition> pets) {
        // Goes through the list before it is moved into the scene. A kind that occurs twice is
        // simply registered twice.
        for (const PetDefinition& pet : pets)
            rig.addPicturesOf(pet);
        rig.start(kOneMonitor, {}, std::move(pets));
    }
    SceneRig rig;
};

TEST_F(SeveralPetsTest, EveryChosenPetLivesWithAnIdOfItsOwnAndAKindSharesItsPictures) {
    const PetDefinition other = testPet("Other");
    rig.addPicturesOf(testPet());
    rig.addPicturesOf(other);
    // A second scene with one pet measures what one kind's pictures take up, so the comparison
    // needs no fixed byte count.
    SceneRig single;
    single.addPicturesOf(testPet());
    single.start(kOneMonitor, {}, {testPet()});

    rig.start(kOneMonitor, {}, {testPet(), testPet(), other});
    // The first of a kind has the bare name as its id, the next gets a 2 after it; another kind
    // starts afresh.
    EXPECT_EQ(idsOf(*rig.scene), (std::vector<std::string>{"Testy", "Testy 2", "Other"}));
    EXPECT_EQ(rig.scene->kindsOnDesktop(), (std::vector<std::string>{"Testy", "Testy", "Other"}));
    EXPECT_EQ(rig.input.pets.size(), 3u);
    EXPECT_EQ(rig.engine->textures().pixelBytes(), 2 * single.engine->textures().pixelBytes())
        << "two kinds' pictures, not three pets'";

    rig.seconds(30);
    for (Pet* pet : rig.scene->pets()) {
        SCOPED_TRACE(pet->id);
        EXPECT_DOUBLE_EQ(pet->sprite.position().y, 1040) << "each landed on the floor";
    }
}

TEST_F(SeveralPetsTest, AddingBesideStopsAtTheLimitAndAddingByChoiceLeavesOnePet) {
    start({testPet()});
    rig.addPicturesOf(testPet("Other"));
    // One pet is already there, so the last three of these requests find the scene full and must
    // be refused.
    for (std::size_t i = 0; i < Pets::kMaxPets + 2; ++i)
        rig.host.send("settingWindowToPetOverlay", change("Add pet beside", petJson("Other")));
    ASSERT_EQ(rig.scene->pets().size(), Pets::kMaxPets);
    // Testy and the pets from "Other" to "Other 9" make ten, which is the limit.
    EXPECT_EQ(rig.scene->pets().back()->id, "Other 9");
    EXPECT_EQ(rig.input.pets.size(), Pets::kMaxPets);

    rig.host.send("settingWindowToPetOverlay", change("Add pet", petJson("Other")));
    // The full scene is cleared first, so the new pet can have the bare name although "Other" was
    // taken before.
    EXPECT_EQ(idsOf(*rig.scene), std::vector<std::string>{"Other"});
    rig.engine->loader().finish();
    rig.frames(1);
    EXPECT_EQ(rig.engine->sprites().size(), 1u);
}

TEST_F(SeveralPetsTest, SendingAwayTakesThatPetOnlyKeepsTheLastAndTellsTheWindows) {
    start({testPet(), testPet("Other"), testPet()});
    // Forgets what the start may have sent, so that the count below covers only the calls to
    // sendAway.
    rig.host.emitted.clear();
    EXPECT_FALSE(rig.scene->sendAway("Nobody"));
    EXPECT_TRUE(rig.scene->sendAway("Other"));
    EXPECT_EQ(idsOf(*rig.scene), (std::vector<std::string>{"Testy", "Testy 2"}));
    // One message for two calls: the refused one must send nothing.
    ASSERT_EQ(rig.host.emitted.size(), 1u);
    EXPECT_EQ(rig.host.emitted[0].event, "pets-on-desktop");
    // Kinds and not ids: the pet called "Testy 2" is listed as a second "Testy".
    EXPECT_EQ(rig.host.emitted[0].payload, Json::parse(R"({"pets":["Testy","Testy"]})"));

    EXPECT_TRUE(rig.scene->sendAway("Testy"));
    EXPECT_FALSE(rig.scene->sendAway("Testy 2")) << "the last pet stays";
    EXPECT_EQ(idsOf(*rig.scene), std::vector<std::string>{"Testy 2"});
    EXPECT_EQ(rig.input.pets.size(), 1u);
    // A new pet of the kind takes the first free id again.
    rig.host.send("settingWindowToPetOverlay", change("Add pet beside", petJson("Testy")));
    // "Testy" is free again and is used before any higher number, yet the pet goes to the end of
    // the list.
    EXPECT_EQ(idsOf(*rig.scene), (std::vector<std::string>{"Testy 2", "Testy"}));
}

// Sets two landed pets walking towards each other, 100 units apart, and runs until they
// have passed or stopped; true when they greeted, face to face.
bool walkIntoEachOther(SceneRig& rig) {
    const std::vector<Pet*> pets = rig.scene->pets();
    const double xs[] = {800, 900};
    const Direction headings[] = {Direction::RIGHT, Direction::LEFT};
    for (std::size_t i = 0; i < 2; ++i) {
        // Position and heading are set after the transition, so they have the last word over
        // anything it sets.
        rig.scene->stateMachineOf(*pets[i])->transition(StateName::Walk);
        pets[i]->sprite.setPosition({xs[i], 1040});
        pets[i]->direction = headings[i];
    }
    // Four seconds at 60 frames each, for a gap of 100 units.
    for (int frame = 0; frame < 240; ++frame) {
        rig.frames(1);
        const bool greeting = rig.scene->stateMachineOf(*pets[0])->currentState() == "greet";
        // Both must begin to greet within the same frame; one greeting alone is reported as a
        // failure and not as a pass-by.
        if (greeting != (rig.scene->stateMachineOf(*pets[1])->currentState() == "greet")) {
            ADD_FAILURE() << "only one of them greets";
            return false;
        }
        if (greeting) {
            // The sign of the horizontal scale shows the facing: positive is right, negative is
            // left.
            EXPECT_GT(pets[0]->sprite.scale().x, 0) << "the left one faces right";
            EXPECT_LT(pets[1]->sprite.scale().x, 0) << "the right one faces left";
            EXPECT_DOUBLE_EQ(pets[0]->sprite.body()->velocity().x, 0);
            return true;
        }
        // The pets have swapped sides and are 100 units apart again, so no greeting can be
        // expected any more.
        if (pets[0]->sprite.position().x > pets[1]->sprite.position().x + 100)
            return false;
    }
    return false;
}

TEST(SeveralPetsGreetingTest, PetsThatMeetWhileWalkingGreetNowAndThenNotAgainWithinAPause) {
    int greeted = 0;
    constexpr int kSeeds = 12;
    // Whether a meeting becomes a greeting is left to chance, so twelve seeds are tried and no
    // single one is required to greet.
    for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE(seed);
        SceneRig rig(seed);
        rig.addPicturesOf(testPet());
        rig.addPicturesOf(testPet("Other"));
        rig.start(kOneMonitor, {}, {testPet(), testPet("Other")});
        // Time for both to drop in and land before they are set walking.
        rig.seconds(3);
        // Without a greeting no pause has begun, so there is nothing more to check for this seed.
        if (!walkIntoEachOther(rig))
            continue;
        ++greeted;
        // Dividing by 1000 turns milliseconds into seconds and the other 2 halves the pause:
        // 60,000 gives 30 seconds.
        rig.seconds(kMeetingPauseMs / 2000);
        EXPECT_FALSE(walkIntoEachOther(rig)) << "half a minute later they only pass by";
    }
    EXPECT_GT(greeted, 0);
    // Together with the bound above, this rules out a chance of greeting that has become none or
    // certain.
    EXPECT_LT(greeted, kSeeds) << "not at every meeting";
}

TEST(PetMeetingTest, PetsMeetOnlyWalkingTowardsEachOtherOnOneFloorOutsideTheirPause) {
    // With a half width of 20 each, two pets touch up to 40 units apart. The right one at 530 is
    // 30 away and touches, while at 541 it is 41 away and does not.
    const MeetingPet left{.walking = true,
                          .x = 500,
                          .y = 1040,
                          .halfWidth = 20,
                          .velocityX = 50,
                          .monitor = "main",
                          .lastMeetingMs = -1};
    MeetingPet right = left;
    right.x = 530;
    right.velocityX = -50;
    // Works on a copy, so each row differs from the basic pair only in what it names.
    const auto with = [](MeetingPet pet, auto change) {
        change(pet);
        return pet;
    };
    // The two last rows mark the edge of the pause. At time 100,000 a meeting at 40,042 is 59,958
    // ms old and still blocks, while one at 40,000 is exactly 60,000 ms old and no longer does. It
    // is enough that one of the two pets is in its pause.
    const struct {
        const char* what;
        MeetingPet a;
        MeetingPet b;
        bool meet;
    } rows[] = {
        {"face to face, touching", left, right, true},
        {"either order", right, left, true},
        {"apart", left, with(right, [](MeetingPet& p) { p.x = 541; }), false},
        {"walking away from each other", with(left, [](MeetingPet& p) { p.velocityX = -50; }),
         with(right, [](MeetingPet& p) { p.velocityX = 50; }), false},
        {"one behind the other", left, with(right, [](MeetingPet& p) { p.velocityX = 50; }), false},
        {"one not walking", left, with(right, [](MeetingPet& p) { p.walking = false; }), false},
        {"another monitor", left, with(right, [](MeetingPet& p) { p.monitor = "left"; }), false},
        {"another floor", left, with(right, [](MeetingPet& p) { p.y = 1000; }), false},
        {"met a minute less a tick ago", left,
         with(right, [](MeetingPet& p) { p.lastMeetingMs = 100'000 - kMeetingPauseMs + 42; }),
         false},
        {"met a minute ago", left,
         with(right, [](MeetingPet& p) { p.lastMeetingMs = 100'000 - kMeetingPauseMs; }), true},
    };
    for (const auto& row : rows)
        EXPECT_EQ(areMeeting(row.a, row.b, 100'000), row.meet) << row.what;
}

}  // namespace
}  // namespace pomi::engine

namespace pomi::engine {
namespace {

// A sheet that passed the header check but cannot be decoded (truncated, damaged): the
// pet is not left on the desktop as an empty square. It is withdrawn with one log line,
// the windows hear which pets are left, and the built-in pet takes its place when no
// other is there.
TEST(UnreadablePetPictures, APetWhoseSheetCannotBeDecodedIsWithdrawn) {
    // No picture is ever registered for this sheet, so loading it must fail.
    const PetDefinition fox = PetDefinition::fromJson(Json::parse(
        R"({"name":"Fox","id":"Fox","type":"custom","imageSrc":"/home/me/fox.png","frameSize":64,
            "states":{"stand":{"spriteLine":1,"frameMax":1},"walk":{"spriteLine":1,"frameMax":1}}})"));
    struct Case {
        const char* name;
        std::vector<PetDefinition> pets;
        std::vector<std::string> left;
    };
    // Alone, the fox is replaced by the built-in pet. With Testy between two foxes both foxes go
    // and no built-in pet is added, since someone is left.
    for (const Case& c : {Case{"alone", {fox}, {"Pomi"}},
                          Case{"beside another", {fox, testing::testPet(), fox}, {"Testy"}}}) {
        SCOPED_TRACE(c.name);
        SceneRig rig;
        rig.addPicturesOf(testing::testPet());
        rig.start(kOneMonitor, {}, c.pets);
        // Frames have to run before the checks, as the scene starts with the foxes and withdraws
        // them only once the load has failed.
        rig.frames(2);

        EXPECT_EQ(rig.scene->kindsOnDesktop(), c.left);
        std::vector<std::string> lines;
        for (const std::string& line : rig.host.log.errors) {
            // Finding the text at position 0 makes this a test for the beginning of the line;
            // other errors are passed over.
            if (line.rfind("Pet \"Fox\"", 0) == 0)
                lines.push_back(line);
        }
        // Exactly one line in both cases, although the second has two foxes with the same sheet.
        // The path appears percent-encoded, with each slash as %2F.
        EXPECT_EQ(lines, std::vector<std::string>{"Pet \"Fox\" is not offered: no picture at "
                                                  "asset://localhost/%2Fhome%2Fme%2Ffox.png"});
        ASSERT_FALSE(rig.host.emitted.empty());
        // Only the latest message counts, as earlier ones may list pets that have since been
        // withdrawn.
        EXPECT_EQ(rig.host.emitted.back().event, "pets-on-desktop");
        EXPECT_EQ(rig.host.emitted.back().payload["pets"].size(), c.left.size());
    }
}

}  // namespace
}  // namespace pomi::engine
