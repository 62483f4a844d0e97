/*
 * Checks how the behaviour record of a pet definition turns into the numbers its state machine
 * uses. Three tests call the parser directly, and one builds a whole pet so that the reported
 * problems come out as console lines. Between them they keep apart an absent key, an explicit null
 * and a value of the wrong type.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "behaviour/PetWorld.h"
#include "engine/behaviour/BehaviourTunables.h"

namespace pomi::engine {
namespace {

TEST(BehaviorTest, DefinitionOverridesKeysAndNullTakesTheNullColumn) {
    std::vector<std::string> problems;
    const BehaviourTunables behavior = BehaviourTunables::fromJson(
        Json::parse(
            R"({"walkChance":0.3,"energyDrainRate":null,"baseSleepChance":null,"walkSpeedMultiplier":null,
                        "monitorWalkSpeedMultipliers":{"main":2}})"),
        &problems);
    EXPECT_DOUBLE_EQ(behavior.walkChance, 0.3);
    // Null is not the same as absent: the drain rate becomes 0.001 here but 0.005 without a
    // record, and the sleep chance 1/1200 instead of 800/1200.
    EXPECT_DOUBLE_EQ(behavior.energyDrainRate, 0.001);
    EXPECT_DOUBLE_EQ(behavior.baseSleepChance, 1.0 / 1200);
    EXPECT_DOUBLE_EQ(behavior.walkSpeedMultiplier, 0);
    EXPECT_DOUBLE_EQ(behavior.energyRestoreAmount, 0.8) << "absent keys keep the default";
    EXPECT_DOUBLE_EQ(behavior.restlessnessRate, 0.0005);
    EXPECT_DOUBLE_EQ(behavior.walkStreakBonus, 0.05);
    EXPECT_EQ(behavior.monitorWalkSpeedMultipliers, (std::map<std::string, double>{{"main", 2}}));
    // Null counts as a valid value, so it is not reported.
    EXPECT_TRUE(problems.empty());
}

TEST(BehaviorTest, NoRecordGivesTheDefaults) {
    const BehaviourTunables behavior = BehaviourTunables::fromJson(Json());
    EXPECT_DOUBLE_EQ(behavior.baseSleepChance, 800.0 / 1200);
    EXPECT_DOUBLE_EQ(behavior.energyDrainRate, 0.005);
    EXPECT_DOUBLE_EQ(behavior.walkSpeedMultiplier, 1);
    EXPECT_TRUE(behavior.monitorWalkSpeedMultipliers.empty());
}

TEST(BehaviorTest, ValuesOfTheWrongTypeKeepTheirDefaultAndAreNamedOnTheConsole) {
    testing::PetWorld world;
    PetDefinition pet = testing::petWithStates({"walk"});
    pet.behavior = Json::parse(
        R"({"walkChance":"often","monitorWalkSpeedMultipliers":[2],"walkStreakBonus":0.1})");
    world.make(pet);
    const BehaviourTunables& behavior = world.fsm->context().behavior;
    EXPECT_DOUBLE_EQ(behavior.walkChance, 0.15);
    EXPECT_DOUBLE_EQ(behavior.walkStreakBonus, 0.1);
    EXPECT_TRUE(behavior.monitorWalkSpeedMultipliers.empty());
    // Comparing the whole list also shows that the valid walkStreakBonus causes no line.
    EXPECT_EQ(
        world.console.lines,
        (std::vector<std::string>{
            R"(warn: Pet "Kit": behavior "walkChance" is not a number; the default is used)",
            R"(warn: Pet "Kit": behavior "monitorWalkSpeedMultipliers" is not a map; the default is used)"}));
}

TEST(BehaviorTest, MultiplierEntriesThatAreNotNumbersAreLeftOut) {
    std::vector<std::string> problems;
    const BehaviourTunables behavior = BehaviourTunables::fromJson(
        Json::parse(R"({"monitorWalkSpeedMultipliers":{"main":1.5,"overlay_1":"fast"}})"),
        &problems);
    // A bad entry costs just itself: "main" keeps 1.5 and "overlay_1" is reported once.
    EXPECT_EQ(behavior.monitorWalkSpeedMultipliers, (std::map<std::string, double>{{"main", 1.5}}));
    EXPECT_EQ(problems.size(), 1u);
}

}  // namespace
}  // namespace pomi::engine
