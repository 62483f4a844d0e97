/*
 * Runs the change procedure of a settings window and checks its effects: the log line, the state,
 * the settings file, the local storage and the event sent to the window "main". SettingsPage wires
 * these parts together over one fake host. applySettingChange() sets the state at once, while the
 * file and the event follow when deliver() hands over the host's replies, so those two are checked
 * after that call. A table covers the plain changes; single tests cover the choice of pets,
 * failures and bad values.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "EventRecordingHost.h"
#include "MemoryLocalStorage.h"
#include "SettingsFileHost.h"
#include "engine/BuiltInPets.h"
#include "engine/host/DispatchType.h"
#include "settings/change/ChangePayload.h"
#include "settings/change/PetsOnDesktop.h"
#include "settings/change/SettingChanges.h"
#include "settings/state/PetLoads.h"

namespace pomi::settings::testing {
namespace {

using engine::DispatchType;

// Holds no chosenPetNames and no stepAsideForFullScreen, so a change to either has to add the key
// rather than replace it.
constexpr const char* kFile =
    R"({"app":{"theme":"dark","language":"en","allowPetAboveTaskbar":false,"allowPetInteraction":true,)"
    R"("allowPetClimbing":false,"allowAutoStartUp":false,"allowOverridePetScale":true,"petScale":0.6,)"
    R"("monitorWalkSpeedMultipliers":{"gone_4":2},"selectedPetName":"Pomi"}})";

// A settings window's page: the host with a settings file, a window "main" (unless told
// otherwise), the state with the built-in pets, and the change procedure.
struct SettingsPage {
    explicit SettingsPage(bool overlayExists = true) {
        // Captured by value, as the parameter is gone by the time the answer runs. Any label but
        // "main" is reported missing whatever the flag says.
        files.host.answer("window:exists", [overlayExists](const Json& args) {
            return CommandReply::success(args.at("label") == "main" && overlayExists);
        });
        files.host.answer("plugin:autostart|enable", [this](const Json&) {
            files.registered = true;
            return CommandReply::success(nullptr);
        });
        files.host.answer("plugin:autostart|disable", [this](const Json&) {
            files.registered = false;
            return CommandReply::success(nullptr);
        });
        // Set directly, without a load, so that pets can be chosen by name; pets() stays empty
        // until a change fills it.
        state.setDefaultPet(builtInPetsWithIds());
    }

    // Parses the file anew at each call, so it shows what was saved and not what the state holds.
    // Needs a file with valid JSON and an "app"; the damaged-file test therefore compares the raw
    // text.
    Json app() const { return Json::parse(*files.file).at("app"); }

    // The order of the members is the order they are built in: the later ones are handed the
    // earlier ones, so moving `changes` or `writer` up would pass objects not yet constructed.
    SettingsFileHost files{std::string(kFile), "setting"};
    // Wraps the file host and records the events sent, in `emitted`; the command calls are looked
    // up on files.host.
    EventRecordingHost host{files.host};
    MemoryLocalStorage localStorage;
    SettingsState state{localStorage};
    SettingsWriter writer{host};
    SettingChanges changes{host, state, writer, localStorage};
};

// One row of the table. An empty `key`, `forwardedAs` or `localItem` is a claim too: the test then
// checks that nothing was written, sent or stored.
struct ChangeCase {
    const char* name;
    DispatchType type;
    Json value;
    std::optional<std::string> key;                        // written to the file, with `value`
    std::function<Json(const SettingsState&)> stateValue;  // the field the row sets; null: none
    std::optional<std::string> forwardedAs;                // dispatchType sent to "main"
    std::optional<std::string> localItem;                  // local-storage item set to `value`
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of ChangeCase.
// Without it a failing row would be printed as raw bytes.
void PrintTo(const ChangeCase& change, std::ostream* out) {
    *out << change.name;
}

class ChangeProcedureTest : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(ChangeProcedureTest, WritesSetsAndForwardsAsItsRowSays) {
    const ChangeCase& row = GetParam();
    SettingsPage page;
    const Json before = page.app();

    page.changes.applySettingChange(row.type, row.value);
    // False for the AddPet and RemovePet rows, whose function is null; they have no state field to
    // compare.
    if (row.stateValue) {
        EXPECT_EQ(row.stateValue(page.state), row.value)
            << "the state changes before anything is answered";
    }
    page.files.host.deliver();

    // Text is logged bare and everything else as JSON: "de" gives `value: de` and 1.2 gives
    // `value: 1.2`, whereas dump() on the text would add quotes.
    const std::string valueText =
        row.value.is_string() ? row.value.get<std::string>() : row.value.dump();
    ASSERT_EQ(page.files.host.log.infos.size(), 1u);
    EXPECT_EQ(page.files.host.log.infos.front(),
              "Change setting, type: " + std::string(dispatchTypeValue(row.type)) +
                  ", value: " + valueText);

    Json expected = before;
    if (row.key) {
        expected[*row.key] = row.value;
    }
    EXPECT_EQ(page.app(), expected) << "only the row's key changes in the file";
    EXPECT_EQ(page.files.saves, row.key ? 1 : 0);

    if (row.forwardedAs) {
        ASSERT_EQ(page.host.emitted.size(), 1u);
        const auto& sent = page.host.emitted.front();
        EXPECT_EQ(sent.label, "main");
        EXPECT_EQ(sent.event, "settingWindowToPetOverlay");
        // Compared as text, which also pins how a number is spelled: the 2 in the multiplier row
        // must go out as 2, not as the 2.0 that the state's double would give.
        EXPECT_EQ(sent.payload.dump(), Json({{"message", "Hey, re-render pets! :)"},
                                             {"dispatchType", *row.forwardedAs},
                                             {"value", row.value}})
                                           .dump())
            << "members in the order message, dispatchType, value";
    } else {
        EXPECT_TRUE(page.host.emitted.empty());
    }
    if (row.localItem) {
        EXPECT_EQ(page.localStorage.items.at(*row.localItem), row.value.get<std::string>());
    } else {
        EXPECT_TRUE(page.localStorage.items.empty());
    }
    EXPECT_TRUE(page.files.host.consoleLines.lines.empty());
}

// Language and theme go to the local storage and not to "main"; AddPet and RemovePet are sent on
// but not written. The dispatchType texts are matched letter for letter, so "RemovePet" without a
// space is as binding as "Add pet" with one. ChangeSelectedPet and AddPetBeside are tested below,
// since they get a name and send a whole pet.
INSTANTIATE_TEST_SUITE_P(
    EveryType, ChangeProcedureTest,
    ::testing::Values(
        ChangeCase{"ChangeAppLanguage", DispatchType::ChangeAppLanguage, "de", "language",
                   [](const SettingsState& s) { return Json(s.language()); }, std::nullopt,
                   "language"},
        ChangeCase{"ChangeAppTheme", DispatchType::ChangeAppTheme, "light", "theme",
                   [](const SettingsState& s) { return Json(s.theme()); }, std::nullopt, "theme"},
        ChangeCase{"SwitchAutoWindowStartUp", DispatchType::SwitchAutoWindowStartUp, true,
                   "allowAutoStartUp",
                   [](const SettingsState& s) { return Json(s.allowAutoStartUp()); },
                   "Switch auto window start up", std::nullopt},
        ChangeCase{"SwitchPetAboveTaskbar", DispatchType::SwitchPetAboveTaskbar, true,
                   "allowPetAboveTaskbar",
                   [](const SettingsState& s) { return Json(s.allowPetAboveTaskbar()); },
                   "Switch pet above taskbar", std::nullopt},
        ChangeCase{"SwitchAllowPetInteraction", DispatchType::SwitchAllowPetInteraction, false,
                   "allowPetInteraction",
                   [](const SettingsState& s) { return Json(s.allowPetInteraction()); },
                   "Switch allow pet interaction", std::nullopt},
        ChangeCase{"SwitchAllowPetClimbing", DispatchType::SwitchAllowPetClimbing, true,
                   "allowPetClimbing",
                   [](const SettingsState& s) { return Json(s.allowPetClimbing()); },
                   "Switch allow pet climbing", std::nullopt},
        ChangeCase{"AddPet", DispatchType::AddPet, Json{{"name", "Mochi"}, {"id", "mochi"}},
                   std::nullopt, nullptr, "Add pet", std::nullopt},
        ChangeCase{"RemovePet", DispatchType::RemovePet, "mochi", std::nullopt, nullptr,
                   "RemovePet", std::nullopt},
        ChangeCase{"OverridePetScale", DispatchType::OverridePetScale, false,
                   "allowOverridePetScale",
                   [](const SettingsState& s) { return Json(s.allowOverridePetScale()); },
                   "Override pet scale", std::nullopt},
        ChangeCase{"ChangePetScale", DispatchType::ChangePetScale, 1.2, "petScale",
                   [](const SettingsState& s) { return Json(s.petScale()); }, "Change pet scale",
                   std::nullopt},
        ChangeCase{"ChangeMonitorWalkSpeedMultipliers",
                   DispatchType::ChangeMonitorWalkSpeedMultipliers,
                   Json{{"gone_4", 2}, {"main", 1.5}}, "monitorWalkSpeedMultipliers",
                   [](const SettingsState& s) { return Json(s.monitorWalkSpeedMultipliers()); },
                   "Change monitor walk speed multipliers", std::nullopt},
        ChangeCase{"SwitchStepAsideForFullScreen", DispatchType::SwitchStepAsideForFullScreen,
                   false, "stepAsideForFullScreen",
                   [](const SettingsState& s) { return Json(s.stepAsideForFullScreen()); },
                   "Switch step aside for full-screen windows", std::nullopt}),
    [](const auto& info) { return info.param.name; });

TEST(ChangeProcedure, SelectedPetIsWrittenAndSentOnAsTheWholePetToAdd) {
    SettingsPage page;
    // The state starts out with "Pomi" selected, so another name is put there first to make the
    // change visible.
    page.state.setSelectedPetName("Nobody");
    page.changes.applySettingChange(DispatchType::ChangeSelectedPet, "Pomi");
    EXPECT_EQ(page.state.selectedPetName(), "Pomi");
    ASSERT_EQ(page.state.pets().size(), 1u);
    EXPECT_EQ(page.state.pets().front().name, "Pomi");
    page.files.host.deliver();

    EXPECT_EQ(page.app().at("selectedPetName"), "Pomi");
    ASSERT_EQ(page.host.emitted.size(), 1u);
    const Json& payload = page.host.emitted.front().payload;
    EXPECT_EQ(payload.at("dispatchType"), "Add pet")
        << "the overlay never receives \"Change selected pet\"";
    const engine::PetDefinition sent = engine::PetDefinition::fromJson(payload.at("value"));
    const engine::PetDefinition& builtIn = page.state.defaultPet().front();
    EXPECT_EQ(sent.name, builtIn.name);
    EXPECT_EQ(sent.id, "Pomi");
    EXPECT_EQ(sent.type, builtIn.type);
    EXPECT_TRUE(sent.useIndividualFrames);
    // Fatal on a mismatch, because the loop below indexes both lists by the same i.
    ASSERT_EQ(sent.states.size(), builtIn.states.size());
    for (std::size_t i = 0; i < sent.states.size(); ++i) {
        EXPECT_EQ(sent.states[i].first, builtIn.states[i].first);
        EXPECT_EQ(sent.states[i].second.frames, builtIn.states[i].second.frames);
    }
}

TEST(ChangeProcedure, APetAddedBesideJoinsTheListUpToTheLimitAndChoosingOneStartsItAnew) {
    SettingsPage page;
    // The list starts with Pomi; i = 0 adds Mochi, i = 1 Pomi and so on, which makes 1 + 9 = 10
    // names, the limit. Repeats are allowed.
    for (int i = 0; i < 9; ++i)
        page.changes.applySettingChange(DispatchType::AddPetBeside, i % 2 ? "Pomi" : "Mochi");
    // The list is already full, but an unknown name is dropped without a console line, unlike the
    // known name further down, so the name is looked up before the limit is applied.
    page.changes.applySettingChange(DispatchType::AddPetBeside, "Nobody");
    page.files.host.deliver();
    ASSERT_EQ(page.state.chosenPetNames().size(), 10u);
    EXPECT_EQ(page.state.chosenPetNames()[1], "Mochi");
    EXPECT_EQ(page.app().at("chosenPetNames"), Json(page.state.chosenPetNames()));
    EXPECT_EQ(page.app().at("selectedPetName"), "Pomi") << "the first pet stays the selected one";
    ASSERT_EQ(page.host.emitted.size(), 9u);
    EXPECT_EQ(page.host.emitted[0].payload.at("dispatchType"), "Add pet beside");
    EXPECT_EQ(page.host.emitted[0].payload.at("value").at("name"), "Mochi");
    EXPECT_TRUE(page.files.host.consoleLines.lines.empty());

    page.changes.applySettingChange(DispatchType::AddPetBeside, "Pomi");
    page.files.host.deliver();
    EXPECT_EQ(page.state.chosenPetNames().size(), 10u);
    EXPECT_EQ(page.host.emitted.size(), 9u) << "the eleventh is not sent";
    ASSERT_EQ(page.files.host.consoleLines.lines.size(), 1u);

    page.changes.applySettingChange(DispatchType::ChangeSelectedPet, "Mochi");
    page.files.host.deliver();
    EXPECT_EQ(page.state.chosenPetNames(), std::vector<std::string>{"Mochi"});
    EXPECT_EQ(page.app().at("chosenPetNames"), Json::array({"Mochi"}));
    EXPECT_EQ(page.app().at("selectedPetName"), "Mochi");
}

// What the overlay's window does when a pet has been sent away from the desktop.
TEST(PetsOnDesktop, TheOverlaysWordIsWrittenWithTheFirstPetAsTheSelectedOne) {
    SettingsPage page;
    // Not an object, an empty list, a list with a non-text entry, and an object without "pets":
    // none may cause a save, and the list with one good entry is refused as a whole.
    for (const Json& bad : {Json("Pomi"), Json{{"pets", Json::array()}},
                            Json{{"pets", Json::array({"Pomi", 3})}}, Json{{"kinds", "Pomi"}}}) {
        followPetsOnDesktop(bad, page.state, &page.writer);
    }
    page.files.host.deliver();
    EXPECT_EQ(page.files.saves, 0);
    EXPECT_EQ(page.state.chosenPetNames(), std::vector<std::string>{"Pomi"});

    followPetsOnDesktop(Json{{"pets", Json::array({"Mochi", "Fern"})}}, page.state, &page.writer);
    page.files.host.deliver();
    EXPECT_EQ(page.state.selectedPetName(), "Mochi");
    EXPECT_EQ(page.state.chosenPetNames(), (std::vector<std::string>{"Mochi", "Fern"}));
    EXPECT_EQ(page.app().at("selectedPetName"), "Mochi");
    EXPECT_EQ(page.app().at("chosenPetNames"), Json::array({"Mochi", "Fern"}));
}

TEST(ChangeProcedure, UnknownSelectedPetChangesNothingButTheLogLine) {
    SettingsPage page;
    page.changes.applySettingChange(DispatchType::ChangeSelectedPet, "Nobody");
    page.files.host.deliver();
    EXPECT_EQ(page.files.host.log.infos,
              std::vector<std::string>{"Change setting, type: Change selected pet, value: Nobody"});
    EXPECT_EQ(page.state.selectedPetName(), "Pomi");
    // Empty because no pets were loaded on this page and the unknown name did not fall back to the
    // first built-in pet, as it does in loadPets.
    EXPECT_TRUE(page.state.pets().empty());
    EXPECT_EQ(page.files.saves, 0);
    EXPECT_TRUE(page.host.emitted.empty());
}

TEST(ChangeProcedure, WithoutAPetWindowTheChangeIsAppliedAndWrittenButNotSent) {
    SettingsPage page(/*overlayExists=*/false);
    page.changes.applySettingChange(DispatchType::ChangePetScale, 2.5);
    page.files.host.deliver();
    EXPECT_EQ(page.state.petScale(), 2.5);
    EXPECT_EQ(page.app().at("petScale"), 2.5);
    // The window is asked about once, and the answer no ends the sending; state and file do not
    // depend on it.
    EXPECT_EQ(page.files.host.callsOf("window:exists").size(), 1u);
    EXPECT_TRUE(page.host.emitted.empty());
}

TEST(ChangeProcedure, StartUpSwitchBringsTheRegistrationInLine) {
    SettingsPage page;
    page.changes.applySettingChange(DispatchType::SwitchAutoWindowStartUp, true);
    page.files.host.deliver();
    EXPECT_TRUE(page.files.registered);
    page.changes.applySettingChange(DispatchType::SwitchAutoWindowStartUp, false);
    page.files.host.deliver();
    EXPECT_FALSE(page.files.registered);
    EXPECT_EQ(page.app().at("allowAutoStartUp"), false);
    EXPECT_EQ(page.files.host.callsOf("plugin:autostart|enable").size(), 1u);
    EXPECT_EQ(page.files.host.callsOf("plugin:autostart|disable").size(), 1u);
}

TEST(ChangeProcedure, AFailedWriteStopsNeitherTheStateNorTheForward) {
    SettingsPage page;
    page.files.file = R"({"app":)";  // damaged: nothing may be written
    page.changes.applySettingChange(DispatchType::ChangePetScale, 0.9);
    page.files.host.deliver();
    EXPECT_EQ(page.state.petScale(), 0.9);
    EXPECT_EQ(*page.files.file, R"({"app":)");
    EXPECT_EQ(page.files.saves, 0);
    ASSERT_EQ(page.host.emitted.size(), 1u);
    EXPECT_EQ(page.host.emitted.front().payload.at("value"), 0.9);
}

TEST(ChangeProcedure, AValueOfTheWrongKindChangesNothing) {
    SettingsPage page;
    page.changes.applySettingChange(DispatchType::ChangePetScale, "big");
    // An object of the right shape with a text where a number belongs; the whole map is refused,
    // with a console line of its own.
    page.changes.applySettingChange(DispatchType::ChangeMonitorWalkSpeedMultipliers,
                                    Json{{"main", "fast"}});
    page.files.host.deliver();
    EXPECT_EQ(page.state.petScale(), 0.6);
    EXPECT_TRUE(page.state.monitorWalkSpeedMultipliers().empty());
    EXPECT_EQ(page.files.saves, 0);
    EXPECT_TRUE(page.host.emitted.empty());
    EXPECT_EQ(page.files.host.consoleLines.lines.size(), 2u);
}

TEST(ChangeProcedure, ASlowDragSendsOneChangePerStepInOrderAndTheFileEndsWithTheLast) {
    SettingsPage page;
    // No deliver() between the steps, so all four changes are waiting at once. The writer may
    // merge them, but the events may not be merged: the four values arrive in order.
    for (const double scale : {0.7, 0.8, 0.9, 1.0}) {
        page.changes.applySettingChange(DispatchType::ChangePetScale, scale);
    }
    page.files.host.deliver();
    std::vector<Json> sent;
    for (const auto& event : page.host.emitted) {
        sent.push_back(event.payload.at("value"));
    }
    EXPECT_EQ(sent, (std::vector<Json>{0.7, 0.8, 0.9, 1.0}));
    EXPECT_EQ(page.files.host.log.infos.size(), 4u);
    EXPECT_EQ(page.app().at("petScale"), 1.0);
}

TEST(ChangePayloadTest, MembersGoOutInTheirOrder) {
    // The raw string needs the json delimiter because the message ends in :) followed by a quote,
    // which would close a plain R"( literal.
    EXPECT_EQ(
        changePayload(DispatchType::RemovePet, "x").dump(),
        R"json({"message":"Hey, re-render pets! :)","dispatchType":"RemovePet","value":"x"})json");
}

}  // namespace
}  // namespace pomi::settings::testing
