/*
 * Drives a settings load against a fake host and checks what ends up in SettingsState, on the
 * console and in the log. The first half calls loadSettings directly and looks at how single
 * values are accepted, replaced or clamped. The second half runs SettingsLoad with a fake
 * scheduler and looks at retries, settling and destruction. Nothing completes by itself: a test
 * starts a load, calls host.deliver() to let the replies through, and where retries matter
 * advances the scheduler and delivers again. Expectations on the state are meaningful only after
 * that delivery.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "FakeScheduler.h"
#include "MemoryLocalStorage.h"
#include "SettingsFileHost.h"
#include "settings/state/LoadSettings.h"
#include "settings/state/SettingsLoad.h"
#include "settings/state/SettingsRecord.h"

namespace pomi::settings::testing {
namespace {

using namespace std::chrono_literals;

// Splices the record in as raw text, without parsing or escaping, so {"petScale":2} becomes
// {"app":{"petScale":2}}. The caller must pass a complete JSON value.
std::string withApp(const std::string& record) {
    return R"({"app":)" + record + "}";
}

// Picks out the console lines of warning level, in the order they were written, with their prefix
// kept. Expected texts must therefore begin with "warn: " too.
std::vector<std::string> warnings(const FakePageHost& host) {
    std::vector<std::string> found;
    for (const std::string& line : host.consoleLines.lines) {
        // A search with rfind from position 0 can match only at the start, so a line with "warn: "
        // further in is not counted.
        if (line.rfind("warn: ", 0) == 0) {
            found.push_back(line);
        }
    }
    return found;
}

// One settings file and what the state must hold after one load of it.
struct LoadCase {
    // Becomes the last part of the test's name through the generator at the end of the table.
    std::string name;
    std::string record;
    // Runs after the load has reported Loaded; it sees the state alone, while console and log are
    // checked by the test body.
    std::function<void(const SettingsState& state)> expect;
    // How many values of the record are replaced, clamped or dropped. It is compared with both the
    // console warnings and the logged errors, so a row that leaves it at 0 also asserts silence.
    std::size_t warnings = 0;
};

// Ties the test body to rows of LoadCase; the body runs once per row, with a fresh host, storage
// and state each time.
class LoadedValues : public ::testing::TestWithParam<LoadCase> {};

TEST_P(LoadedValues, EachKeyIsCheckedOnItsOwn) {
    const LoadCase& row = GetParam();
    SettingsFileHost files(withApp(row.record));
    files.registered = true;  // must not leak into a record that says false
    MemoryLocalStorage storage;
    SettingsState state(storage);
    // Stays empty until the callback runs, so a load that never reports differs from one that
    // reports a failure.
    std::optional<LoadOutcome> loaded;
    loadSettings(files.host, state, [&](LoadOutcome outcome) { loaded = outcome; });
    files.host.deliver();

    // Must be an ASSERT: without a finished load the row's checks would be reading initial values,
    // and several of those equal the expected ones.
    ASSERT_EQ(loaded, std::optional(LoadOutcome::Loaded));
    row.expect(state);
    EXPECT_EQ(warnings(files.host).size(), row.warnings)
        << ::testing::PrintToString(files.host.consoleLines.lines);
    EXPECT_EQ(files.host.log.errors.size(), row.warnings) << "each replaced value is logged too";
}

// Rows that compare with this follow the record when a default changes. Other rows spell out 0.6,
// "en" or "Pomi" and must be edited by hand then.
const SettingsRecord kDefaults;

// The lambda at the end turns each row's name into a test name. Googletest needs those unique
// within the suite and made of letters, digits and underscores, so a new row must not reuse a name
// or contain spaces.
INSTANTIATE_TEST_SUITE_P(
    Record, LoadedValues,
    ::testing::Values(
        LoadCase{
            "FalseAndZeroLikeValuesAreUsed",
            R"({"allowPetInteraction":false,"allowOverridePetScale":false,"allowAutoStartUp":false,
                     "monitorWalkSpeedMultipliers":{},"selectedPetName":""})",
            [](const SettingsState& s) {
                // The default here is true, so reading false proves that the file's false was used
                // and not mistaken for an absent value.
                EXPECT_FALSE(s.allowPetInteraction());
                EXPECT_FALSE(s.allowOverridePetScale());
                // The fake registration says true for this row, so false can only come from the
                // record.
                EXPECT_FALSE(s.allowAutoStartUp());
                EXPECT_EQ(s.selectedPetName(), "");
            }},
        LoadCase{
            "EveryKeyGiven",
            R"({"theme":"light","language":"de","allowPetAboveTaskbar":true,"allowPetInteraction":false,
                     "allowPetClimbing":true,"allowAutoStartUp":false,"allowOverridePetScale":false,"petScale":1.5,
                     "monitorWalkSpeedMultipliers":{"main":2,"overlay_3":0.25},"selectedPetName":"Nobody"})",
            [](const SettingsState& s) {
                EXPECT_EQ(s.theme(), "light");
                EXPECT_EQ(s.language(), "de");
                EXPECT_TRUE(s.allowPetAboveTaskbar());
                EXPECT_FALSE(s.allowPetInteraction());
                EXPECT_TRUE(s.allowPetClimbing());
                EXPECT_FALSE(s.allowAutoStartUp());
                EXPECT_FALSE(s.allowOverridePetScale());
                EXPECT_EQ(s.petScale(), 1.5);
                // The extra parentheses keep the preprocessor from splitting the macro's arguments
                // at the commas inside the braces.
                EXPECT_EQ(s.monitorWalkSpeedMultipliers(),
                          (SettingsState::Multipliers{{"main", 2}, {"overlay_3", 0.25}}));
                EXPECT_EQ(s.selectedPetName(), "Nobody");  // kept although no pet has that name
            }},
        LoadCase{
            "AbsentAndNullTakeTheDefaults",
            R"({"theme":null,"petScale":null,"monitorWalkSpeedMultipliers":null,"allowPetInteraction":null})",
            [](const SettingsState& s) {
                EXPECT_EQ(s.theme(), kDefaults.theme);
                EXPECT_EQ(s.petScale(), kDefaults.petScale);
                EXPECT_TRUE(s.monitorWalkSpeedMultipliers().empty());
                // A null counts as absent, not as false, and costs no warning: this row expects
                // none.
                EXPECT_TRUE(s.allowPetInteraction());
                EXPECT_FALSE(s.allowPetClimbing());
                EXPECT_EQ(s.selectedPetName(), "Pomi");
            }},
        LoadCase{"PetScaleAsTextFallsBackAlone", R"({"petScale":"big","allowPetClimbing":true})",
                 [](const SettingsState& s) {
                     // The text is replaced by the default 0.6, not clamped to an end of the
                     // range; clamping is for numbers. The key beside it is still applied.
                     EXPECT_EQ(s.petScale(), 0.6);
                     EXPECT_TRUE(s.allowPetClimbing());
                 },
                 1},
        // Scales outside the slider's 0.5 to 3 are taken as the nearer end, each with a line.
        LoadCase{"PetScaleZeroIsTheSmallest", R"({"petScale":0})",
                 [](const SettingsState& s) { EXPECT_EQ(s.petScale(), 0.5); }, 1},
        LoadCase{"PetScaleNegativeIsTheSmallest", R"({"petScale":-2})",
                 [](const SettingsState& s) { EXPECT_EQ(s.petScale(), 0.5); }, 1},
        LoadCase{"PetScaleTinyIsTheSmallest", R"({"petScale":1e-300})",
                 [](const SettingsState& s) { EXPECT_EQ(s.petScale(), 0.5); }, 1},
        LoadCase{"PetScaleJustBelowIsTheSmallest", R"({"petScale":0.49})",
                 [](const SettingsState& s) { EXPECT_EQ(s.petScale(), 0.5); }, 1},
        LoadCase{"PetScaleSmallestIsUsed", R"({"petScale":0.5})",
                 [](const SettingsState& s) { EXPECT_EQ(s.petScale(), 0.5); }},
        LoadCase{"PetScaleLargestIsUsed", R"({"petScale":3})",
                 [](const SettingsState& s) { EXPECT_EQ(s.petScale(), 3); }},
        LoadCase{"PetScaleJustAboveIsTheLargest", R"({"petScale":3.01})",
                 [](const SettingsState& s) { EXPECT_EQ(s.petScale(), 3); }, 1},
        LoadCase{"PetScaleTenIsTheLargest", R"({"petScale":10})",
                 [](const SettingsState& s) { EXPECT_EQ(s.petScale(), 3); }, 1},
        LoadCase{"PetScaleHugeIsTheLargest", R"({"petScale":1e300})",
                 [](const SettingsState& s) { EXPECT_EQ(s.petScale(), 3); }, 1},
        LoadCase{"BooleanAsNumberFallsBack",
                 R"({"allowPetInteraction":0,"allowPetAboveTaskbar":"yes"})",
                 [](const SettingsState& s) {
                     // No conversion between types: 0 is not read as false and "yes" is not read
                     // as true. Both keys take their defaults, true and false, with one warning
                     // each.
                     EXPECT_TRUE(s.allowPetInteraction());
                     EXPECT_FALSE(s.allowPetAboveTaskbar());
                 },
                 2},
        LoadCase{"TextAsNumberFallsBack", R"({"language":7,"theme":"light"})",
                 [](const SettingsState& s) {
                     EXPECT_EQ(s.language(), "en");
                     EXPECT_EQ(s.theme(), "light");
                 },
                 1},
        LoadCase{"MultipliersThatAreNotAMapFallBack",
                 R"({"monitorWalkSpeedMultipliers":[1,2],"petScale":2})",
                 [](const SettingsState& s) {
                     // A value of the wrong shape is dropped as a whole with a single warning, not
                     // one per array element.
                     EXPECT_TRUE(s.monitorWalkSpeedMultipliers().empty());
                     EXPECT_EQ(s.petScale(), 2);
                 },
                 1},
        LoadCase{
            "BadMultiplierIsLeftOutAlone",
            R"({"monitorWalkSpeedMultipliers":{"main":1.5,"overlay_0":"fast","overlay_1":0,"overlay_2":-1,"overlay_3":3}})",
            [](const SettingsState& s) {
                // Entries are checked one by one: "fast" is no number, and 0 and -1 are not above
                // zero, so three entries go with three warnings while 1.5 and 3 stay. The 3 also
                // shows that valid neighbours after a bad entry survive.
                EXPECT_EQ(s.monitorWalkSpeedMultipliers(),
                          (SettingsState::Multipliers{{"main", 1.5}, {"overlay_3", 3}}));
            },
            3}),
    [](const ::testing::TestParamInfo<LoadCase>& info) { return info.param.name; });

TEST(LoadSettings, WrongTypeNamesTheKeyTheValueAndTheFallback) {
    SettingsFileHost files(withApp(R"({"petScale":"big"})"));
    MemoryLocalStorage storage;
    SettingsState state(storage);
    loadSettings(files.host, state, [](LoadOutcome) {});
    files.host.deliver();
    // Comparing the whole list also proves that no second warning came. The found value appears as
    // JSON, hence the quotes around big.
    EXPECT_EQ(warnings(files.host),
              std::vector<std::string>{
                  R"(warn: settings.json: petScale must be a number, found "big"; using 0.6)"});
}

TEST(LoadSettings, ScaleOutsideTheSliderNamesTheValueAndTheEndTaken) {
    SettingsFileHost files(withApp(R"({"petScale":10})"));
    MemoryLocalStorage storage;
    SettingsState state(storage);
    loadSettings(files.host, state, [](LoadOutcome) {});
    files.host.deliver();
    // Unlike the wrong-type message, this one names the limit that was crossed, and the value
    // taken is that limit, not the default 0.6.
    EXPECT_EQ(warnings(files.host),
              std::vector<std::string>{"warn: settings.json: petScale 10 is above 3, the largest "
                                       "the slider offers; using 3"});
}

TEST(LoadSettings, FileLanguageWinsOverLocalStorageWhichIsLeftAlone) {
    SettingsFileHost files(withApp(R"({"language":"fr","theme":"light"})"));
    MemoryLocalStorage storage{{"language", "de"}, {"theme", "dark"}};
    SettingsState state(storage);
    EXPECT_EQ(state.language(), "de");  // before the load: local storage
    loadSettings(files.host, state, [](LoadOutcome) {});
    files.host.deliver();
    EXPECT_EQ(state.language(), "fr");
    EXPECT_EQ(state.theme(), "light");
    // The load changes the state only; the stored "de" must survive although the state now says
    // "fr".
    EXPECT_EQ(storage.items.at("language"), "de");
}

// allowAutoStartUp alone falls back to the registration, then to false.
struct AutoStartCase {
    std::string name;
    std::string record;
    std::optional<bool> registered;  // nullopt: the query fails
    std::optional<bool> expected;    // nullopt: the load fails
    // Expected number of registration queries: 1 when the record holds no usable boolean, 0 when
    // it does.
    std::size_t queries;
};

class AutoStartFallback : public ::testing::TestWithParam<AutoStartCase> {};

TEST_P(AutoStartFallback, RegistrationDecidesOnlyWithoutAValue) {
    const AutoStartCase& row = GetParam();
    SettingsFileHost files(withApp(row.record));
    if (row.registered) {
        files.registered = *row.registered;
    } else {
        // Makes the query itself fail, which is different from an answer of false: false is a
        // usable fallback, a failure ends the load with TryAgain.
        files.host.refuse("plugin:autostart|is_enabled", "registry unreadable");
    }
    MemoryLocalStorage storage;
    SettingsState state(storage);
    std::optional<LoadOutcome> loaded;
    loadSettings(files.host, state, [&](LoadOutcome outcome) { loaded = outcome; });
    files.host.deliver();

    EXPECT_EQ(files.host.callsOf("plugin:autostart|is_enabled").size(), row.queries);
    // An outcome is compared with the optional, so a callback that never ran fails here for both
    // kinds of row.
    EXPECT_EQ(loaded, row.expected ? LoadOutcome::Loaded : LoadOutcome::TryAgain);
    if (row.expected) {
        EXPECT_EQ(state.allowAutoStartUp(), *row.expected);
        // The rest of the record must be applied as well, whichever way the start-up value was
        // found.
        EXPECT_EQ(state.petScale(), 2);
    } else {
        // The record says 2, so 0.6 shows that the failed query stopped the load before the scale
        // was set.
        EXPECT_EQ(state.petScale(), 0.6);  // nothing after the query is set
        EXPECT_EQ(files.host.log.errors, std::vector<std::string>{});
    }
}

// The wrong-type row behaves like an absent key: "on" is rejected, the registration is asked once
// and its true is used. The row with false is the one that needs no query.
INSTANTIATE_TEST_SUITE_P(
    Record, AutoStartFallback,
    ::testing::Values(AutoStartCase{"AbsentAndRegistered", R"({"petScale":2})", true, true, 1},
                      AutoStartCase{"AbsentAndNotRegistered", R"({"petScale":2})", false, false, 1},
                      AutoStartCase{"NullAndRegistered",
                                    R"({"allowAutoStartUp":null,"petScale":2})", true, true, 1},
                      AutoStartCase{"WrongTypeAndRegistered",
                                    R"({"allowAutoStartUp":"on","petScale":2})", true, true, 1},
                      AutoStartCase{"FalseIsUsedWhileRegistered",
                                    R"({"allowAutoStartUp":false,"petScale":2})", true, false, 0},
                      AutoStartCase{"AbsentAndTheQueryFails", R"({"petScale":2})", std::nullopt,
                                    std::nullopt, 1}),
    [](const ::testing::TestParamInfo<AutoStartCase>& info) { return info.param.name; });

// A missing settings file may come back (the user restores it): the load is tried four
// times, 1, 2 and 4 s apart, each showing the message box; the log says so once.
TEST(SettingsLoad, AMissingFileIsTriedFourTimesOneTwoAndFourSecondsApart) {
    SettingsFileHost files(std::nullopt);
    MemoryLocalStorage storage{{"theme", "light"}};
    SettingsState state(storage);
    FakeScheduler scheduler;
    // Declared after the host, state and scheduler it is given, so it is destroyed before them.
    SettingsLoad load(files.host, state, scheduler);
    int settledCalls = 0;
    // Registered before start(), so that the count covers every try. It must reach 1 when the last
    // try fails, not once per try.
    const auto subscription = load.whenSettled([&] { ++settledCalls; });

    load.start();
    files.host.deliver();
    const std::vector<std::chrono::milliseconds> gaps{1000ms, 2000ms, 4000ms};
    // Calls of combine_config_path stand for tries. In round i there have been i + 1 of them, and
    // 1 ms before the gap ends there must be no more; the last millisecond brings the next. For i
    // = 0 that is one call at 999 ms and two at 1000 ms.
    for (std::size_t i = 0; i < gaps.size(); ++i) {
        SCOPED_TRACE("retry " + std::to_string(i + 1));
        ASSERT_FALSE(load.settled());
        ASSERT_EQ(scheduler.pending(), 1U);
        scheduler.advance(gaps[i] - 1ms);
        files.host.deliver();
        EXPECT_EQ(files.host.callsOf("combine_config_path").size(), i + 1)
            << "a try ran before its time";
        scheduler.advance(1ms);
        files.host.deliver();
        EXPECT_EQ(files.host.callsOf("combine_config_path").size(), i + 2);
    }

    EXPECT_EQ(load.status(), SettingsLoad::Status::Failed);
    EXPECT_EQ(settledCalls, 1);
    EXPECT_EQ(scheduler.requestedDelays,
              (std::vector<std::chrono::milliseconds>{1000ms, 2000ms, 4000ms}));
    // One message box per try, the last one included, although no retry follows it.
    ASSERT_EQ(files.dialogs.size(), 4U);
    EXPECT_EQ(files.dialogs.front(),
              (Json{{"title", "Pomi Dialog"},
                    {"message", "Could not get data from application settings."},
                    {"kind", "error"},
                    {"buttons", "ok_cancel"}}));
    // The fake log keeps every line asked for once; the host's writes the first alone.
    EXPECT_EQ(files.host.log.errors,
              std::vector<std::string>(4, "Settings is undefined: settings.json is missing"));
    // The theme read from local storage at construction outlives the failed load.
    EXPECT_EQ(state.theme(), "light");
    // Failing must not create a settings file in place of the missing one.
    EXPECT_FALSE(files.file.has_value());
}

// A settings file that is there but cannot be used: read once, never again, one line that
// names the file and the reason, nothing on the console, the initial values, the file as
// it was.
struct BrokenFileCase {
    std::string name;
    // The complete text of the file, not passed through withApp, because some rows break the outer
    // object itself.
    std::string file;
    std::string logLine;
};

class BrokenSettingsFile : public ::testing::TestWithParam<BrokenFileCase> {};

TEST_P(BrokenSettingsFile, IsReadOnceAndTheLoadSettlesAtOnce) {
    const BrokenFileCase& row = GetParam();
    SettingsFileHost files(row.file);
    MemoryLocalStorage storage{{"theme", "light"}};
    SettingsState state(storage);
    FakeScheduler scheduler;
    SettingsLoad load(files.host, state, scheduler);
    int settledCalls = 0;
    const auto subscription = load.whenSettled([&] { ++settledCalls; });

    load.start();
    files.host.deliver();

    EXPECT_EQ(load.status(), SettingsLoad::Status::Failed);
    EXPECT_EQ(settledCalls, 1);
    // A missing file is waited for, but a file that was read and rejected settles the load on the
    // first delivery, without advancing the clock.
    EXPECT_EQ(scheduler.pending(), 0U) << "no retry of a file that cannot be parsed";
    EXPECT_EQ(files.host.callsOf("fs:read_text").size(), 1U);
    EXPECT_TRUE(files.dialogs.empty());
    EXPECT_EQ(files.host.log.errors, std::vector<std::string>{row.logLine});
    EXPECT_TRUE(files.host.consoleLines.lines.empty())
        << ::testing::PrintToString(files.host.consoleLines.lines);
    EXPECT_EQ(state.theme(), "light");
    EXPECT_EQ(state.petScale(), 0.6);
    // Both checks are needed: a save that wrote the same text back would pass the comparison below
    // but not this count.
    EXPECT_EQ(files.saves, 0);
    EXPECT_EQ(files.file, row.file);
}

// Positions in the messages count from 1 and point just past the text: the NotJson row has 20
// characters, so its input ends at column 21, and the empty file ends at column 1. 1e999 is
// well-formed but beyond the range of a double. The nested row closes all its 100000 brackets, so
// depth is its only fault.
INSTANTIATE_TEST_SUITE_P(
    File, BrokenSettingsFile,
    ::testing::Values(
        BrokenFileCase{"NotJson", R"({"app":{"petScale":2)",
                       "Settings is undefined: /config/Pomi/settings.json is not valid JSON at "
                       "line 1, column 21: unexpected end of input; expected '}'; using the "
                       "defaults"},
        BrokenFileCase{"Empty", "",
                       "Settings is undefined: /config/Pomi/settings.json is not valid JSON at "
                       "line 1, column 1: unexpected end of input; expected '[', '{', or a "
                       "literal; using the defaults"},
        BrokenFileCase{
            "WithoutApp", R"({"settings":{"petScale":2}})",
            R"(Settings is undefined: settings.json has no "app" object; using the defaults)"},
        BrokenFileCase{
            "AppNotAnObject", R"({"app":"petScale=2"})",
            R"(Settings is undefined: settings.json has no "app" object; using the defaults)"},
        BrokenFileCase{"NotAnObject", "[1,2]",
                       "Settings is undefined: /config/Pomi/settings.json does not hold a JSON "
                       "object; using the defaults"},
        BrokenFileCase{"NumberOverflow", R"({"app":{"petScale":1e999}})",
                       "Settings is undefined: /config/Pomi/settings.json is not valid JSON: "
                       "number overflow parsing '1e999'; using the defaults"},
        BrokenFileCase{"NestedTooDeep",
                       R"({"app":)" + std::string(100000, '[') + std::string(100000, ']') + "}",
                       "Settings is undefined: /config/Pomi/settings.json is not valid JSON: "
                       "JSON nested deeper than 256 levels; using the defaults"}),
    [](const ::testing::TestParamInfo<BrokenFileCase>& info) { return info.param.name; });

TEST(SettingsLoad, ARetryThatFindsTheFileLoadsIt) {
    SettingsFileHost files(std::nullopt);
    MemoryLocalStorage storage;
    SettingsState state(storage);
    FakeScheduler scheduler;
    SettingsLoad load(files.host, state, scheduler);
    load.start();
    files.host.deliver();
    // The file appears between the first try and the retry. It gives allowAutoStartUp a value, so
    // this load does not depend on the registration.
    files.file = withApp(R"({"petScale":1.2,"allowAutoStartUp":false})");
    scheduler.advance(1000ms);
    files.host.deliver();

    EXPECT_EQ(load.status(), SettingsLoad::Status::Loaded);
    EXPECT_EQ(state.petScale(), 1.2);
    EXPECT_EQ(scheduler.pending(), 0U);
    // The one box belongs to the first try; the successful retry adds none.
    EXPECT_EQ(files.dialogs.size(), 1U);
    bool lateListenerCalled = false;
    // A listener added after settling is called at once, inside whenSettled: nothing is delivered
    // or advanced before the check.
    const auto late = load.whenSettled([&] { lateListenerCalled = true; });
    EXPECT_TRUE(lateListenerCalled);
}

TEST(SettingsLoad, DestroyedWhileWaitingForARetryRunsNoMore) {
    SettingsFileHost files(std::nullopt);
    MemoryLocalStorage storage;
    SettingsState state(storage);
    FakeScheduler scheduler;
    // Held by pointer so that the test can destroy it while the host, state and scheduler live on.
    auto load = std::make_unique<SettingsLoad>(files.host, state, scheduler);
    load->start();
    files.host.deliver();
    load.reset();
    // Goes past all three gaps together, 1 + 2 + 4 = 7 s, so any retry still alive would have come
    // due.
    scheduler.advance(10000ms);
    files.host.deliver();
    // The single call is the first try, made before the object was destroyed.
    EXPECT_EQ(files.host.callsOf("combine_config_path").size(), 1U);
}

}  // namespace
}  // namespace pomi::settings::testing
