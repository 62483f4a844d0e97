/*
 * Tests what the settings page does over several host replies: switching the pet on and off,
 * reloading after a monitor change and asking for the version. The usual order is to set up
 * answers or refusals, start the procedure, check what must hold at once, then call deliver() and
 * check what the replies changed. Failures have to leave a usable value behind, and most of them
 * also a console line. The reload tests put an EventRecordingHost between the procedure and the
 * fake host to see which events are sent.
 */
#include <gtest/gtest.h>

#include "EventRecordingHost.h"
#include "FakePageHost.h"
#include "MemoryLocalStorage.h"
#include "engine/monitors/MonitorLayoutCache.h"
#include "settings/page/PageSession.h"
#include "settings/page/PetEnabledSwitch.h"
#include "settings/page/ReloadSequence.h"

namespace pomi::settings::testing {
namespace {

struct PetEnabledCase {
    const char* name;
    bool requested;
    std::optional<Json> answer;  // none: the command fails
    // After a failure this is the opposite of the request, the value held before it.
    bool visibleAfter;
    bool consoleLine;
};

// GoogleTest uses this to print a row by its name. It is found through the argument's type, so it
// has to stay in the same namespace as the struct.
void PrintTo(const PetEnabledCase& c, std::ostream* out) {
    *out << c.name;
}

class PetEnabledTest : public ::testing::TestWithParam<PetEnabledCase> {};

TEST_P(PetEnabledTest, FollowsTheRequestAtOnceThenWhatTheHostReports) {
    const PetEnabledCase& row = GetParam();
    FakePageHost host("setting");
    const std::string command = row.requested ? "show_pet_window" : "hide_pet_window";
    if (row.answer) {
        host.answerValue(command, *row.answer);
    } else {
        host.refuse(command, "window main not found");
    }
    MemoryLocalStorage storage;
    SettingsState state(storage);
    // Starts from the opposite value, so the first check below can pass only if the request itself
    // changed the state.
    state.setPetVisible(!row.requested);
    PetEnabledSwitch petEnabled(host, state);

    petEnabled.request(row.requested);
    EXPECT_EQ(state.petVisible(), row.requested) << "step 1: the request shows at once";
    // No reply has run yet: the command is on its way while the state already shows the request.
    ASSERT_EQ(host.calls.size(), 1u);
    EXPECT_EQ(host.calls.front().command, command);
    host.deliver();
    EXPECT_EQ(state.petVisible(), row.visibleAfter);
    if (row.consoleLine) {
        ASSERT_EQ(host.consoleLines.lines.size(), 1u);
        EXPECT_EQ(host.consoleLines.lines.front().rfind(
                      "error: [settings] failed to change pet visibility", 0),
                  0u)
            << host.consoleLines.lines.front();
    } else {
        EXPECT_TRUE(host.consoleLines.lines.empty());
    }
}

// A valid answer wins over the request even when it contradicts it: asking to show and being told
// false ends hidden, without a console line. A refusal or an answer of another type restores the
// old value and is reported.
INSTANTIATE_TEST_SUITE_P(
    Cases, PetEnabledTest,
    ::testing::Values(PetEnabledCase{"ShownOn", true, Json(true), true, false},
                      PetEnabledCase{"HiddenOff", false, Json(false), false, false},
                      PetEnabledCase{"HostReportsStillHidden", true, Json(false), false, false},
                      PetEnabledCase{"ShowFailsTurnsBackOff", true, std::nullopt, false, true},
                      PetEnabledCase{"HideFailsTurnsBackOn", false, std::nullopt, true, true},
                      PetEnabledCase{"AnswerNotABooleanCountsAsFailure", true, Json("yes"), false,
                                     true}),
    [](const auto& info) { return info.param.name; });

TEST(PetEnabledFollowTest, StartsFromTheHostsAnswerThenFollowsEveryShowAndHide) {
    FakePageHost host("setting");
    host.answerValue("window:is_visible", Json(true));
    MemoryLocalStorage storage;
    SettingsState state(storage);
    PetEnabledSwitch petEnabled(host, state);

    petEnabled.followOverlay();
    ASSERT_EQ(host.callsOf("window:is_visible").size(), 1u);
    // The question is about the window "main", not about the "setting" window that this host
    // stands for.
    EXPECT_EQ(host.callsOf("window:is_visible").front().args, (Json{{"label", "main"}}));
    host.deliver();
    EXPECT_TRUE(state.petVisible()) << "the pet is on screen at page start";

    // The rows run in order on one state. The last two expect true because the second row set it
    // and their payloads must not change it.
    const struct {
        const char* name;
        Json payload;
        bool visibleAfter;
    } rows[] = {
        {"hidden from the tray", Json{{"visible", false}}, false},
        {"shown again", Json{{"visible", true}}, true},
        {"a payload without the flag changes nothing", Json{{"shown", false}}, true},
        {"nor one that is not an object", Json(false), true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        host.emitTo("setting", "pet-window-visibility", row.payload);
        host.deliver();
        EXPECT_EQ(state.petVisible(), row.visibleAfter);
    }
    EXPECT_TRUE(host.consoleLines.lines.empty());
}

TEST(PetEnabledFollowTest, AFailedQuestionLeavesTheValueAndSaysWhy) {
    FakePageHost host("setting");
    host.refuse("window:is_visible", "window main not found");
    MemoryLocalStorage storage;
    SettingsState state(storage);
    PetEnabledSwitch petEnabled(host, state);
    petEnabled.followOverlay();
    host.deliver();
    // The value was false from the start, and the refused question leaves it so.
    EXPECT_FALSE(state.petVisible());
    ASSERT_EQ(host.consoleLines.lines.size(), 1u);
    EXPECT_EQ(host.consoleLines.lines.front(),
              "error: [settings] cannot tell whether the pet is shown: window main not found");
}

// The answer for the layout request: a single 1920x1080 monitor whose work area is 40 less in
// height.
const Json kOneMonitor = Json::array({Json{{"x", 0},
                                           {"y", 0},
                                           {"width", 1920},
                                           {"height", 1080},
                                           {"work_x", 0},
                                           {"work_y", 0},
                                           {"work_width", 1920},
                                           {"work_height", 1040},
                                           {"scale", 1},
                                           {"is_primary", true},
                                           {"label", "main"}}});

// The member order matters: the recording host refers to the fake one, and the reload sequence to
// the host and the cache, so each is built after what it uses and destroyed before it. The
// constructor body runs last but still before run(), in time for the answers.
struct ReloadRig {
    ReloadRig() {
        fake.answerValue("reposition_main_window", Json(nullptr));
        fake.answerValue("get_monitor_layout", kOneMonitor);
        fake.answerValue("get_window_logical_size", Json{{"width", 650}, {"height", 450}});
    }
    FakePageHost fake{"setting"};
    EventRecordingHost host{fake};
    engine::MonitorLayoutCache cache;
    ReloadSequence reload{host, cache};
};

TEST(ReloadSequence, RepositionsRefreshesThisWindowsLayoutThenTellsEveryWindow) {
    ReloadRig rig;
    rig.reload.run();
    // A single deliver() carries all three requests, although each may follow from the reply to
    // the one before.
    rig.fake.deliver();
    std::vector<std::string> commands;
    for (const auto& call : rig.fake.calls) {
        commands.push_back(call.command);
    }
    EXPECT_EQ(commands, (std::vector<std::string>{"reposition_main_window", "get_monitor_layout",
                                                  "get_window_logical_size"}));
    EXPECT_EQ(rig.cache.virtualDesktop().monitors.size(), 1u);
    ASSERT_EQ(rig.host.emitted.size(), 1u);
    EXPECT_EQ(rig.host.emitted.front().label, "*");
    EXPECT_EQ(rig.host.emitted.front().event, "pet-reload");
    // The payload is an empty object, which is not the same as null.
    EXPECT_EQ(rig.host.emitted.front().payload, Json::object());
    EXPECT_TRUE(rig.fake.consoleLines.lines.empty());
}

TEST(ReloadSequence, AFailedRepositionSkipsTheRestAndSaysSoOnTheConsole) {
    ReloadRig rig;
    // Replaces the answer that the rig set up for this command.
    rig.fake.refuse("reposition_main_window", "window main not found");
    rig.reload.run();
    rig.fake.deliver();
    // The layout is not even asked for once the first step has failed.
    EXPECT_EQ(rig.fake.calls.size(), 1u);
    EXPECT_TRUE(rig.host.emitted.empty());
    EXPECT_EQ(rig.fake.consoleLines.lines,
              std::vector<std::string>{"error: [settings] reload failed: window main not found"});
}

TEST(ReloadSequence, NothingHappensAfterThePageIsGone) {
    FakePageHost fake("setting");
    fake.answerValue("reposition_main_window", Json(nullptr));
    EventRecordingHost host(fake);
    engine::MonitorLayoutCache cache;
    {
        // The inner block destroys the sequence while its request is still open. The host and the
        // cache live on outside it, so the late reply arrives with only the sequence gone.
        ReloadSequence reload(host, cache);
        reload.run();
    }
    fake.deliver();
    EXPECT_TRUE(host.emitted.empty());
}

TEST(PageSession, StartsOnThePetPageWithVersionZeroUntilTheAnswerArrives) {
    FakePageHost host("setting");
    host.answerValue("app:version", Json("0.9.1"));
    PageSession session(host);
    int changes = 0;
    session.requestVersion([&] { ++changes; });
    // Checked before deliver(), so these are the values a page shows while the answer is pending.
    EXPECT_EQ(session.selectedPage(), SettingPageId::pet);
    EXPECT_EQ(session.version(), "0.0.0");
    host.deliver();
    EXPECT_EQ(session.version(), "0.9.1");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(host.callsOf("app:version").size(), 1u);
}

TEST(PageSession, AFailedVersionRequestKeepsZero) {
    // Covers both ways to fail: the host refuses, or it answers with a number where a text is
    // needed.
    for (const bool refused : {true, false}) {
        SCOPED_TRACE(refused ? "refused" : "not a text");
        FakePageHost host("setting");
        if (refused) {
            host.refuse("app:version", "no version");
        } else {
            host.answerValue("app:version", Json(42));
        }
        PageSession session(host);
        // The callback must stay silent, since the version does not change. FAIL() returns from
        // the function it is in, which works here because the lambda returns nothing.
        session.requestVersion([] { FAIL() << "no change expected"; });
        host.deliver();
        EXPECT_EQ(session.version(), "0.0.0");
    }
}

}  // namespace
}  // namespace pomi::settings::testing
