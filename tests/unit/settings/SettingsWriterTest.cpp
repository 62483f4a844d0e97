/*
 * Drives the settings writer against a host that keeps a settings file in memory and counts its
 * saves. writeSetting() starts a round that ends in a save, or adds to the changes waiting for the
 * running one; deliver() hands over the replies that move the round on. The tests then compare the
 * file text, the save count, the dialogs and the messages.
 */
#include <gtest/gtest.h>

#include "SettingsFileHost.h"
#include "settings/state/SettingsWriter.h"

namespace pomi::settings::testing {
namespace {

constexpr const char* kFile =
    R"({"app":{"theme":"dark","language":"en","allowPetAboveTaskbar":false,"allowPetInteraction":true,)"
    R"("allowPetClimbing":false,"allowAutoStartUp":false,"allowOverridePetScale":true,"petScale":0.6,)"
    R"("monitorWalkSpeedMultipliers":{"overlay_9":2},"selectedPetName":"Pomi"}})";

TEST(SettingsWriter, ABurstLeavesTheLastValueOfEveryKeyAndTheOtherKeysAsRead) {
    // The braces matter: with std::string(kFile) this line would declare a function instead of an
    // object.
    SettingsFileHost files(std::string{kFile});
    SettingsWriter writer(files.host);
    // A slider dragged while two toggles flip, replies arriving in between.
    for (int step = 5; step <= 30; ++step) {
        // 26 steps, from 0.5 to 3.0; with the four writes of other keys that makes 30 changes,
        // while deliver() runs at each third step.
        writer.writeSetting("petScale", step / 10.0);
        if (step == 10) {
            writer.writeSetting("allowPetClimbing", true);
        }
        if (step == 20) {
            writer.writeSetting("allowPetClimbing", false);
            writer.writeSetting("monitorWalkSpeedMultipliers",
                                Json{{"main", 1.5}, {"overlay_9", 2}});
        }
        if (step % 3 == 0) {
            files.host.deliver();
        }
    }
    writer.writeSetting("allowPetInteraction", false);
    files.host.deliver();

    EXPECT_TRUE(writer.idle());
    // Starts from the original text, so keys that were not written, such as theme and
    // selectedPetName, must come out unchanged as well.
    Json expected = Json::parse(kFile);
    expected["app"]["petScale"] = 3.0;
    expected["app"]["allowPetClimbing"] = false;
    expected["app"]["allowPetInteraction"] = false;
    expected["app"]["monitorWalkSpeedMultipliers"] = Json{{"main", 1.5}, {"overlay_9", 2}};
    EXPECT_EQ(Json::parse(*files.file), expected);
    EXPECT_LT(files.saves, 26) << "changes made during a round wait and are saved together";
    EXPECT_EQ(files.host.callsOf("plugin:store|set").front().args.at("path"),
              SettingsFileHost::kPath);
    EXPECT_TRUE(files.host.consoleLines.lines.empty());
}

TEST(SettingsWriter, ChangesAfterARoundStartAnotherOne) {
    SettingsFileHost files(std::string{kFile});
    SettingsWriter writer(files.host);
    writer.writeSetting("petScale", 1.1);
    files.host.deliver();
    // The first round is over, so this needs a second save, which must keep the 1.1 already in the
    // file.
    writer.writeSetting("theme", "light");
    files.host.deliver();
    EXPECT_EQ(files.saves, 2);
    EXPECT_EQ(Json::parse(*files.file)["app"]["petScale"], 1.1);
    EXPECT_EQ(Json::parse(*files.file)["app"]["theme"], "light");
}

// Files that must never be written, and what the user and the console see.
struct UnwritableCase {
    std::string name;
    // Empty means there is no file; it must still be missing afterwards, not created.
    std::optional<std::string> file;
    bool messageBox;
    std::string consoleLine;
};

class UnwritableSettingsFile : public ::testing::TestWithParam<UnwritableCase> {};

TEST_P(UnwritableSettingsFile, IsLeftAsItWas) {
    const UnwritableCase& row = GetParam();
    SettingsFileHost files(row.file);
    SettingsWriter writer(files.host);
    writer.writeSetting("petScale", 2);
    files.host.deliver();

    EXPECT_TRUE(writer.idle());
    EXPECT_EQ(files.file, row.file);
    EXPECT_EQ(files.saves, 0);
    EXPECT_TRUE(files.host.callsOf("plugin:store|set").empty());
    EXPECT_EQ(files.dialogs.size(), row.messageBox ? 1U : 0U);
    ASSERT_FALSE(files.host.consoleLines.lines.empty());
    // rfind at position 0 returns 0 when the line begins with the expected text, and npos
    // otherwise, so any detail after it is left open.
    EXPECT_EQ(files.host.consoleLines.lines.back().rfind(row.consoleLine, 0), 0U)
        << files.host.consoleLines.lines.back();
}

// Only the missing file brings up a message box. An "app" that is an array is treated like no
// "app" at all.
INSTANTIATE_TEST_SUITE_P(
    File, UnwritableSettingsFile,
    ::testing::Values(
        UnwritableCase{"Missing", std::nullopt, true,
                       "error: settings not saved (petScale): settings.json is missing"},
        UnwritableCase{
            "Damaged", std::string(R"({"app":{"petScale":)"), false,
            "error: settings not saved (petScale): /config/Pomi/settings.json is not valid JSON"},
        UnwritableCase{
            "WithoutApp", std::string(R"({"other":{}})"), false,
            R"(error: settings not saved (petScale): settings.json has no "app" object)"},
        UnwritableCase{
            "AppNotAnObject", std::string(R"({"app":[]})"), false,
            R"(error: settings not saved (petScale): settings.json has no "app" object)"}),
    [](const ::testing::TestParamInfo<UnwritableCase>& info) { return info.param.name; });

// A full disk: the store's save fails until room is made. The file is left alone, the
// failure is logged once, and the changes of the failed rounds are saved with the next one.
TEST(SettingsWriter, AFailedSaveIsLoggedOnceAndItsChangesAreSavedWithTheNextChange) {
    SettingsFileHost files(std::string{kFile});
    // The three changes below use up one failure each; the fourth finds the count at 0 and its
    // save goes through.
    int failuresLeft = 3;
    files.host.answer("plugin:store|save", [&](const Json&) {
        if (failuresLeft-- > 0) {
            return CommandReply::failure("cannot write settings.json: No space left on device");
        }
        files.file = Json{{"app", files.stored}}.dump();
        return CommandReply::success(nullptr);
    });
    SettingsWriter writer(files.host);
    writer.writeSetting("theme", "light");
    files.host.deliver();
    writer.writeSetting("petScale", 2);
    files.host.deliver();
    writer.writeSetting("petScale", 2.5);
    files.host.deliver();

    EXPECT_EQ(*files.file, kFile) << "nothing reached the file";
    // Three failures but one entry, under the key of the first; it goes to the log, while the
    // unwritable files above are reported on the console.
    EXPECT_EQ(files.host.log.errors,
              std::vector<std::string>{"settings not saved (theme): cannot write settings.json: "
                                       "No space left on device"});
    EXPECT_TRUE(files.host.consoleLines.lines.empty());

    writer.writeSetting("allowPetClimbing", true);
    files.host.deliver();
    EXPECT_TRUE(writer.idle());
    const Json saved = Json::parse(*files.file)["app"];
    EXPECT_EQ(saved["theme"], "light");
    // The 2 of the second round was replaced by 2.5 before anything could be saved.
    EXPECT_EQ(saved["petScale"], 2.5);
    EXPECT_EQ(saved["allowPetClimbing"], true);
    EXPECT_EQ(files.host.log.errors.size(), 1U);
}

}  // namespace
}  // namespace pomi::settings::testing
