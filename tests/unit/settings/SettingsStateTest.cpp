/*
 * Checks the settings state, the loaders that fill it, the start-up registration and the local
 * storage kept in a file. The state is built from an in-memory storage and changed through
 * setters, which call the watchers of the field concerned. Whatever talks to the page host follows
 * one order: register an answer per command, make the call, run deliver() to hand over the
 * replies, then look at the state or at what the host recorded. The file storage tests use a real
 * folder under the temp directory instead.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "FakePageHost.h"
#include "MemoryLocalStorage.h"
#include "settings/state/AutoStart.h"
#include "settings/state/FileLocalStorage.h"
#include "settings/state/PetLoads.h"
#include "settings/state/SceneSettingsFrom.h"
#include "settings/state/SettingsState.h"

namespace pomi::settings::testing {
namespace {

using engine::CommandReply;
using engine::Json;
using engine::testing::FakePageHost;

TEST(SettingsState, StartsFromTheDefaultsWithLanguageAndThemeFromLocalStorage) {
    MemoryLocalStorage empty;
    const SettingsState plain(empty);
    EXPECT_EQ(plain.language(), "en");
    EXPECT_EQ(plain.theme(), "dark");
    EXPECT_TRUE(plain.allowPetInteraction());
    EXPECT_EQ(plain.petScale(), 0.6);
    EXPECT_TRUE(plain.pets().empty());
    ASSERT_EQ(plain.defaultPet().size(), 3U) << "the built-in pets";
    EXPECT_EQ(plain.defaultPet().front().name, "Pomi");

    MemoryLocalStorage stored{{"language", "de"}, {"theme", "light"}};
    const SettingsState fromStorage(stored);
    EXPECT_EQ(fromStorage.language(), "de");
    EXPECT_EQ(fromStorage.theme(), "light");
}

TEST(SettingsState, ASetterTellsTheWatchersOfItsFieldOnlyAndOnlyOnAChange) {
    MemoryLocalStorage storage;
    SettingsState state(storage);
    int scaleChanges = 0;
    int climbingChanges = 0;
    auto scale = state.watch(SettingsField::petScale, [&] { ++scaleChanges; });
    const auto climbing = state.watch(SettingsField::allowPetClimbing, [&] { ++climbingChanges; });

    state.setPetScale(1.4);
    // An equal value is no change: the first call moves the scale from 0.6 to 1.4 and counts, the
    // second leaves the count at 1.
    state.setPetScale(1.4);
    state.setAllowPetClimbing(false);  // already false
    EXPECT_EQ(scaleChanges, 1);
    EXPECT_EQ(climbingChanges, 0);
    EXPECT_EQ(state.petScale(), 1.4);

    // Resetting the handle ends the watch, so the move from 1.4 to 2 below is no longer counted.
    scale.reset();
    state.setPetScale(2);
    EXPECT_EQ(scaleChanges, 1);
}

TEST(SettingsState, ListsNotifyOnEverySetAndAWatcherMayStopWhileCalled) {
    MemoryLocalStorage storage;
    SettingsState state(storage);
    int calls = 0;
    // Declared before the watch so the listener can capture it by reference; the handle is
    // assigned before setPets first calls the listener.
    engine::Subscription self;
    self = state.watch(SettingsField::pets, [&] {
        ++calls;
        // Ends the watch from inside its own call, so the state has to cope with its listeners
        // changing while it notifies them.
        self.reset();
    });
    state.setPets(builtInPetsWithIds());
    state.setPets(builtInPetsWithIds());
    EXPECT_EQ(calls, 1);
}

TEST(SettingsState, ASubscriptionMayOutliveTheState) {
    MemoryLocalStorage storage;
    auto state = std::make_unique<SettingsState>(storage);
    // A counter for the listener's lifetime: one reference here and one in the lambda's capture
    // make 2, and 1 means the listener has been destroyed.
    const auto listenerAlive = std::make_shared<int>(0);
    auto subscription = state->watch(SettingsField::theme, [listenerAlive] {});
    ASSERT_EQ(listenerAlive.use_count(), 2);
    state.reset();
    EXPECT_EQ(listenerAlive.use_count(), 1)
        << "the state's listeners go with it, though a subscription still names one";
    // Ending the subscription now must not reach the state that is gone (the asan preset
    // reports it if it does).
    subscription.reset();
    EXPECT_EQ(listenerAlive.use_count(), 1);
}

TEST(PetLoads, PetsAreTheSelectedBuiltInPetElseTheFirstWithIdsFromTheirNames) {
    MemoryLocalStorage storage;
    SettingsState state(storage);
    // Matches no built-in pet, so the first one, Pomi, is loaded; the stored choice stays "Nobody"
    // and is not corrected to fit.
    state.setSelectedPetName("Nobody");
    testing::FakePageHost host;  // no pet list file: no pets of the user's own
    host.answerValue("combine_config_path", Json("/config/Pomi/pets.json"));
    host.answerValue("fs:exists", Json(false));
    loadPets(host, state, [] {});
    host.deliver();
    ASSERT_EQ(state.pets().size(), 1U);
    EXPECT_EQ(state.pets().front().name, "Pomi");
    EXPECT_EQ(state.pets().front().id, "Pomi");
    EXPECT_EQ(state.selectedPetName(), "Nobody");

    state.setSelectedPetName("Mochi");
    loadPets(host, state, [] {});
    host.deliver();
    ASSERT_EQ(state.pets().size(), 1U);
    EXPECT_EQ(state.pets().front().id, "Mochi");
    EXPECT_EQ(state.pets().front().states.front().second.frames->front(),
              "/media/Mochi/sit/frame_00.png");

    loadDefaultPets(host, state, [] {});
    host.deliver();
    ASSERT_EQ(state.defaultPet().size(), 3U);
    EXPECT_EQ(state.defaultPet().front().id, "Pomi");
    EXPECT_EQ(state.defaultPet().back().id, "Fern");
}

TEST(SceneSettingsFrom, TakesTheSixValuesOfTheState) {
    MemoryLocalStorage storage;
    SettingsState state(storage);
    // A fresh state has interaction on, climbing off and scale 0.6, so for these three a value
    // left at its default would fail the checks below.
    state.setAllowPetInteraction(false);
    state.setAllowPetAboveTaskbar(true);
    state.setAllowOverridePetScale(false);
    state.setPetScale(2.5);
    state.setAllowPetClimbing(true);
    state.setMonitorWalkSpeedMultipliers({{"main", 0.5}});
    const engine::SceneSettings scene = sceneSettingsFrom(state);
    EXPECT_FALSE(scene.allowPetInteraction);
    EXPECT_TRUE(scene.allowPetAboveTaskbar);
    EXPECT_FALSE(scene.allowOverridePetScale);
    EXPECT_EQ(scene.petScale, 2.5);
    EXPECT_TRUE(scene.allowPetClimbing);
    EXPECT_EQ(scene.monitorWalkSpeedMultipliers, (std::map<std::string, double>{{"main", 0.5}}));
}

struct AutoStartCase {
    std::string name;
    // What the host answers when asked for the present registration; `enabled` is what the caller
    // wants.
    bool registered;
    bool enabled;
    std::vector<std::string> requests;
};

class SetAutoStart : public ::testing::TestWithParam<AutoStartCase> {};

TEST_P(SetAutoStart, ChangesTheRegistrationOnlyWhenItDiffers) {
    const AutoStartCase& row = GetParam();
    FakePageHost host;
    host.answerValue("plugin:autostart|is_enabled", row.registered);
    host.answerValue("plugin:autostart|enable", nullptr);
    host.answerValue("plugin:autostart|disable", nullptr);
    setAutoStart(host, row.enabled);
    host.deliver();
    std::vector<std::string> requests;
    for (const auto& call : host.calls) {
        requests.push_back(call.command);
    }
    EXPECT_EQ(requests, row.requests);
}

// With registered false and enabled true the query is followed by enable; when the two agree the
// query is the one command sent. The names from the lambda must be unique and made of letters,
// digits or underscores, as gtest demands.
INSTANTIATE_TEST_SUITE_P(
    Registration, SetAutoStart,
    ::testing::Values(AutoStartCase{"EnableWhenOff",
                                    false,
                                    true,
                                    {"plugin:autostart|is_enabled", "plugin:autostart|enable"}},
                      AutoStartCase{"DisableWhenOn",
                                    true,
                                    false,
                                    {"plugin:autostart|is_enabled", "plugin:autostart|disable"}},
                      AutoStartCase{"AlreadyOn", true, true, {"plugin:autostart|is_enabled"}},
                      AutoStartCase{"AlreadyOff", false, false, {"plugin:autostart|is_enabled"}}),
    [](const ::testing::TestParamInfo<AutoStartCase>& info) { return info.param.name; });

// The table's cases run as Registration/SetAutoStart, so this plain TEST may share the name
// without two fixture classes meeting in one suite.
TEST(SetAutoStart, AFailureGoesToTheConsole) {
    FakePageHost host;
    host.answerValue("plugin:autostart|is_enabled", false);
    host.refuse("plugin:autostart|enable", "permission denied");
    setAutoStart(host, true);
    host.deliver();
    EXPECT_EQ(
        host.consoleLines.lines,
        std::vector<std::string>{"error: start-up registration: enable failed: permission denied"});
}

class FileLocalStorageTest : public ::testing::Test {
protected:
    // The process id and test name keep parallel runs apart. Anything left in the folder is
    // deleted first, and the folder is not created here: a test that needs it must make it.
    FileLocalStorageTest()
        : m_folder(std::filesystem::temp_directory_path() /
                   ("pomi-local-storage-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::remove_all(m_folder);
    }
    ~FileLocalStorageTest() override { std::filesystem::remove_all(m_folder); }

    std::filesystem::path m_folder;
};

TEST_F(FileLocalStorageTest, KeepsItemsAcrossInstancesInOneFile) {
    const auto file = m_folder / "com.Pomi.app" / "local-storage.json";
    std::string error;
    // Each call builds a new object, so the second setItem has to read the theme back from the
    // file and keep it. The folders do not exist yet; setItem has to create them.
    ASSERT_TRUE(FileLocalStorage(file).setItem("theme", "light", error)) << error;
    ASSERT_TRUE(FileLocalStorage(file).setItem("language", "de", error)) << error;
    const FileLocalStorage reader(file);
    EXPECT_EQ(reader.item("theme"), std::optional<std::string>("light"));
    EXPECT_EQ(reader.item("language"), std::optional<std::string>("de"));
    EXPECT_EQ(reader.item("other"), std::nullopt);
}

TEST_F(FileLocalStorageTest, ADamagedFileHasNoItems) {
    std::filesystem::create_directories(m_folder);
    const auto file = m_folder / "local-storage.json";
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the next line reads it.
    std::ofstream(file) << R"({"theme":)";
    EXPECT_EQ(FileLocalStorage(file).item("theme"), std::nullopt);
    // Valid JSON this time, but a number is not an item's text, so the result is the same as for
    // the cut-off file.
    std::ofstream(file, std::ios::trunc) << R"({"theme":5})";
    EXPECT_EQ(FileLocalStorage(file).item("theme"), std::nullopt);
}

#ifdef _WIN32
TEST_F(FileLocalStorageTest, LivesInTheLocalAppDataFolder) {
    const char* saved = std::getenv("LOCALAPPDATA");
    // Copied, since changing the environment may invalidate the pointer. An empty value makes
    // _putenv_s remove the variable, so one that was unset ends unset.
    const std::string previous = saved != nullptr ? saved : "";
    ::_putenv_s("LOCALAPPDATA", m_folder.string().c_str());
    EXPECT_EQ(FileLocalStorage::defaultFile(), m_folder / "com.Pomi.app" / "local-storage.json");
    ::_putenv_s("LOCALAPPDATA", previous.c_str());
}
#else
TEST_F(FileLocalStorageTest, LivesInTheDataFolder) {
    const char* saved = std::getenv("XDG_DATA_HOME");
    // Copied before setenv, which may invalidate the pointer; afterwards `saved` is tested for
    // null and not read.
    const std::string previous = saved != nullptr ? saved : "";
    ::setenv("XDG_DATA_HOME", m_folder.c_str(), 1);
    EXPECT_EQ(FileLocalStorage::defaultFile(), m_folder / "com.Pomi.app" / "local-storage.json");
    ::setenv("XDG_DATA_HOME", "relative/path", 1);  // not absolute: ignored, as the XDG rules say
    ::setenv("HOME", m_folder.c_str(), 1);
    EXPECT_EQ(FileLocalStorage::defaultFile(),
              m_folder / ".local" / "share" / "com.Pomi.app" / "local-storage.json");
    if (saved != nullptr) {
        ::setenv("XDG_DATA_HOME", previous.c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
}
#endif

}  // namespace
}  // namespace pomi::settings::testing
