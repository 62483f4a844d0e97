// A day in the life of the built-in pet on five desktops, with a seeded chance and a fake
// clock: whatever it does, it stays on a monitor and its numbers stay numbers, and where two
// monitors meet it walks from each onto the other.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <map>
#include <optional>
#include <ostream>
#include <set>

#include "SceneRig.h"
#include "engine/BuiltInPets.h"
#include "engine/scene/SceneConstants.h"

namespace pomi::engine {
namespace {

using testing::desktopOf;
using testing::monitor;

struct SoakCase {
    const char* name;
    VirtualDesktop desktop;
    bool seam;  // two monitors meet: a walking pet must cross from each to the other
};

void PrintTo(const SoakCase& c, std::ostream* out) {
    *out << c.name;
}

// The built-in pet with pictures of its real frame sizes (256 x 256, the fall 256 x 300).
void addBuiltInPictures(testing::SceneRig& rig, const PetDefinition& pet) {
    for (const auto& [state, definition] : pet.states) {
        for (const std::string& address : *definition.frames) {
            const int height = address.find("/fall/") != std::string::npos ? 300 : 256;
            rig.decoder.add(address, engine2d::testing::pictureWithBlock(
                                         256, height, {64, height - 200, 128, 200}));
        }
    }
}

bool finite(engine2d::Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// Inside some monitor, or below one by no more than rescue lets it fall (airborne pets are
// never rescued, but they always land).
bool whereRescueAllows(const VirtualDesktop& desktop, engine2d::Vec2 anchor) {
    for (const DesktopMonitor& m : desktop.monitors) {
        if (anchor.x >= m.x - 1 && anchor.x <= m.x + m.width + 1 && anchor.y >= m.y - 1 &&
            anchor.y <= m.y + m.height + 300) {
            return true;
        }
    }
    return false;
}

class Soak : public ::testing::TestWithParam<SoakCase> {};

TEST_P(Soak, ADayOfBehaviourKeepsThePetOnTheMonitors) {
    const SoakCase& soak = GetParam();
    const PetDefinition pomi = builtInPets().front();
    testing::SceneRig rig(20261215);
    addBuiltInPictures(rig, pomi);
    PetDefinition withId = pomi;
    withId.id = withId.name;
    rig.start(soak.desktop,
              testing::settingsWith([](SceneSettings& s) { s.allowPetClimbing = true; }), {withId});

    // A day of behaviour time: ticks of 1000/24 ms on every third frame of a 60 Hz display.
    const long frames = static_cast<long>(24 * 3600 * 1000 / UPDATE_DELAY) * 3;
    std::map<std::string, long> visits;
    std::string last;
    std::set<std::string> walkedAcross;  // "from -> to", monitor labels
    std::optional<std::string> lastMonitor;
    for (long frame = 0; frame < frames; ++frame) {
        rig.frames(1);
        const Pet& pet = rig.pet();
        if (pet.currentMonitorLabel != lastMonitor) {
            if (lastMonitor && pet.currentMonitorLabel && rig.state() == "walk")
                walkedAcross.insert(*lastMonitor + " -> " + *pet.currentMonitorLabel);
            lastMonitor = pet.currentMonitorLabel;
        }
        const engine2d::Vec2 anchor = pet.sprite.position();
        ASSERT_TRUE(finite(anchor)) << "frame " << frame;
        ASSERT_TRUE(finite(pet.sprite.body()->velocity())) << "frame " << frame;
        ASSERT_TRUE(whereRescueAllows(soak.desktop, anchor))
            << "frame " << frame << " at (" << anchor.x << ", " << anchor.y << ") in "
            << rig.state();
        if (rig.state() != last) {
            last = rig.state();
            ++visits[last];
        }
    }

    std::cout << soak.name << ":";
    for (const auto& [state, count] : visits)
        std::cout << " " << state << " " << count;
    std::cout << std::endl;
    const std::set<std::string> reachable{"fall",        "stand",         "idle",  "walk",
                                          "walk-to-sit", "walk_to_sleep", "sleep", "wake",
                                          "climb",       "crawl",         "jump"};
    for (const std::string& state : reachable)
        EXPECT_GT(visits[state], 0) << state;
    if (soak.seam) {
        EXPECT_TRUE(walkedAcross.count("main -> overlay_0")) << "walked from main to overlay_0";
        EXPECT_TRUE(walkedAcross.count("overlay_0 -> main")) << "walked from overlay_0 to main";
    }
}

INSTANTIATE_TEST_SUITE_P(
    BuiltInPet, Soak,
    ::testing::Values(SoakCase{"OneMonitor",
                               desktopOf({monitor("main", 0, 0, 1920, 1080, 40, 1, true)}), false},
                      SoakCase{"SideBySideWithOtherWorkAreasAndScales",
                               desktopOf({monitor("main", 0, 0, 1280, 720, 40, 1.5, true),
                                          monitor("overlay_0", 1280, 0, 1920, 1080, 0, 1)}),
                               true},
                      SoakCase{"TwoAlikeWithAPanelOnOne",
                               desktopOf({monitor("main", 0, 0, 1920, 1080, 0, 1, true),
                                          monitor("overlay_0", 1920, 0, 1920, 1080, 40, 1)}),
                               true},
                      SoakCase{"ALowerMonitorLeftOfThePrimary",
                               desktopOf({monitor("overlay_0", 0, 56, 1280, 1024, 0, 1),
                                          monitor("main", 1280, 0, 1920, 1080, 40, 1, true)}),
                               true},
                      SoakCase{"AGapAndDifferentHeights",
                               desktopOf({monitor("main", 0, 56, 1280, 1024, 40, 1, true),
                                          monitor("overlay_0", 1400, 0, 1920, 1080, 30, 1)}),
                               false}),
    [](const ::testing::TestParamInfo<SoakCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pomi::engine
