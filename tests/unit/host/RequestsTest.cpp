/*
 * Checks the commands a page can send, from the settings store to opening addresses. The Requests
 * fixture registers the command groups on the fixture's command surface, with fakes for the
 * desktop and the message box, and each test goes through call() with a name and JSON arguments,
 * just as a page would. Results come back as a value or an error text; side effects are read from
 * the fakes, the settings file or the log. Events are delivered by the event loop, so tests that
 * listen have to pump before they compare.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "HostFixture.h"
#include "app/cmd/AddressRequests.h"
#include "app/cmd/AppRequests.h"
#include "app/cmd/AutostartRequests.h"
#include "app/cmd/DialogRequests.h"
#include "app/cmd/EventBus.h"
#include "app/cmd/EventRequests.h"
#include "app/cmd/FileRequests.h"
#include "app/cmd/LogRequest.h"
#include "app/cmd/OverlayVisibilityEvents.h"
#include "app/cmd/StoreRequests.h"
#include "app/cmd/WindowRequests.h"
#include "app/conf/FileStoreRegistry.h"

namespace pomi::test {
namespace {

using app::Json;

// Stands in for the dialog: it returns the preset answer without waiting and keeps each request,
// so a test can see what the arguments were turned into.
class AnsweringMessageBox final : public app::MessageBox {
public:
    app::MessageAnswer answer = app::MessageAnswer::Cancel;
    std::vector<app::MessageRequest> asked;
    app::MessageAnswer ask(const app::MessageRequest& request) override {
        asked.push_back(request);
        return answer;
    }
};

class Requests : public HostFixture {
protected:
    Requests() {
        app::registerStoreRequests(commands, stores);
        // This entry is what enabling autostart must write, arguments included and in this order.
        app::registerAutostartRequests(
            commands, desktop,
            app::AutostartEntry{"Pomi", "/opt/pomi/pomi", {"--flag1", "--flag2"}});
        app::registerLogRequest(commands, log.logger);
        app::registerWindowRequests(commands, windows, desktop);
        app::registerEventRequests(commands, events);
        app::registerFileRequests(commands);
        app::registerDialogRequests(commands, messageBox);
        app::registerAppRequests(commands, "0.9.1");
        app::registerAddressRequests(commands, desktop);
    }

    std::string readFile(const std::string& name) {
        std::ifstream in(folder.filePath(name), std::ios::binary);
        // Read in binary, so the comparison is byte for byte and no line ending is translated.
        return {std::istreambuf_iterator<char>(in), {}};
    }

    app::conf::FileStoreRegistry stores;
    app::EventBus events;
    AnsweringMessageBox messageBox;
};

TEST_F(Requests, StoreSetAndSaveRewriteOneKeyCompactly) {
    writeSettings(R"({"app": {"theme": "dark", "petScale": 0.6}})");
    const std::string path = folder.fileText("settings.json");
    // Setting replaces the whole value under a key. To change one field, the test reads the
    // record, changes it and writes all of it back; sending petScale alone would lose theme.
    const Json record = call("plugin:store|get", Json{{"path", path}, {"key", "app"}}).value();
    Json changed = record;
    changed["petScale"] = 1.2;
    ASSERT_TRUE(
        call("plugin:store|set", Json{{"path", path}, {"key", "app"}, {"value", changed}}).ok());
    ASSERT_TRUE(call("plugin:store|save", Json{{"path", path}}).ok());
    // The file was written with spaces and comes back without them, but the fields keep their
    // order: theme still stands before petScale.
    EXPECT_EQ(readFile("settings.json"), R"({"app":{"theme":"dark","petScale":1.2}})");
    EXPECT_EQ(call("plugin:store|keys", Json{{"path", path}}).value(), Json::parse(R"(["app"])"));
    EXPECT_EQ(call("plugin:store|length", Json{{"path", path}}).value(), 1);
}

TEST_F(Requests, StoreOfADamagedFileFailsAndLeavesItAlone) {
    writeSettings("{broken");
    const std::string path = folder.fileText("settings.json");
    // A file that cannot be parsed must not be taken for an empty one: a set that went through,
    // followed by a save, would overwrite what the user might still rescue.
    EXPECT_FALSE(call("plugin:store|set", Json{{"path", path}, {"key", "app"}, {"value", 1}}).ok());
    EXPECT_FALSE(call("plugin:store|save", Json{{"path", path}}).ok());
    EXPECT_EQ(readFile("settings.json"), "{broken");
}

TEST_F(Requests, AutostartFollowsEnableAndDisable) {
    EXPECT_EQ(call("plugin:autostart|is_enabled").value(), false);
    ASSERT_TRUE(call("plugin:autostart|enable").ok());
    EXPECT_EQ(call("plugin:autostart|is_enabled").value(), true);
    EXPECT_EQ(desktop.autostartEntries.at("Pomi"),
              (platform::FakeAutostartEntry{"/opt/pomi/pomi", {"--flag1", "--flag2"}}));
    ASSERT_TRUE(call("plugin:autostart|disable").ok());
    EXPECT_EQ(call("plugin:autostart|is_enabled").value(), false);

    // The system's own error text reaches the caller unchanged.
    desktop.autostartError = "registry locked";
    EXPECT_EQ(call("plugin:autostart|enable").error(), "registry locked");
}

TEST_F(Requests, PageLogLinesUseTheLocationAsTarget) {
    // Level 5 is written as ERROR and level 1 as TRACE. The file and line fields are accepted but
    // do not appear in the log line.
    ASSERT_TRUE(call("plugin:log|log", Json{{"level", 5},
                                            {"message", "Settings is undefined"},
                                            {"location", "settings"},
                                            {"file", "x"},
                                            {"line", 3}})
                    .ok());
    ASSERT_TRUE(
        call("plugin:log|log", Json{{"level", 1}, {"message", "hello"}, {"location", "pets"}})
            .ok());
    // Level 6 is above the highest known one, so the call fails and leaves no line, as the
    // comparison of the full log below shows.
    EXPECT_FALSE(
        call("plugin:log|log", Json{{"level", 6}, {"message", "x"}, {"location", "y"}}).ok());
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"[settings][ERROR] Settings is undefined",
                                                     "[pets][TRACE] hello"}));
}

TEST_F(Requests, WindowsAreFoundByLabel) {
    factory.createSettingsWindow(app::WindowTheme::System, false);
    EXPECT_EQ(call("window:exists", Json{{"label", "setting"}}).value(), true);
    // Asking whether a missing window exists is an ordinary question with the answer false, while
    // hiding one, further down, is an error that names the label.
    EXPECT_EQ(call("window:exists", Json{{"label", "main"}}).value(), false);
    ASSERT_TRUE(call("window:show", Json{{"label", "setting"}}).ok());
    EXPECT_TRUE(settingsWindow()->isVisible());
    EXPECT_EQ(call("window:hide", Json{{"label", "main"}}).error(), "window main not found");
}

TEST_F(Requests, TheOverlaysVisibilityIsAskedAndEveryChangeIsTold) {
    QWidget* window = factory.createPetOverlayWindow();
    new app::OverlayVisibilityEvents(*window, events);
    std::vector<Json> heard;
    // Listens under the settings window's label, though the window that changes is the overlay.
    auto handle = events.listen("pet-window-visibility", "setting",
                                [&](const Json& payload) { heard.push_back(payload); });

    EXPECT_EQ(call("window:is_visible", Json{{"label", "main"}}).value(), true);
    ASSERT_TRUE(call("hide_pet_window").ok());  // the settings window or the pet's menu
    EXPECT_EQ(call("window:is_visible", Json{{"label", "main"}}).value(), false);
    ASSERT_TRUE(call("hide_pet_window").ok());               // already hidden: nothing to tell
    ASSERT_TRUE(call("toggle_pet_window_visibility").ok());  // the tray
    // Hidden without any command, so the event has to come from watching the window itself and not
    // from the command handlers.
    window->hide();                                          // anyone else
    pumpPending();
    // Hide, toggle and the direct hide give false, true, false. The repeated hide changed nothing
    // and adds no fourth entry.
    EXPECT_EQ(heard, (std::vector<Json>{Json{{"visible", false}}, Json{{"visible", true}},
                                        Json{{"visible", false}}}));
    // Visibility of a window that was not created is an error, not false.
    EXPECT_EQ(call("window:is_visible", Json{{"label", "setting"}}).error(),
              "window setting not found");
}

TEST_F(Requests, EventsReachTheirTargetAndStopWithTheHandle) {
    std::vector<std::string> heard;
    auto mainHandle =
        events.listen("ping", "main", [&](const Json& p) { heard.push_back("main " + p.dump()); });
    auto settingHandle = events.listen(
        "ping", "setting", [&](const Json& p) { heard.push_back("setting " + p.dump()); });

    ASSERT_TRUE(
        call("event:emit", Json{{"event", "ping"}, {"payload", 1}, {"target", "main"}}).ok());
    // Without a target the event goes to both listeners; the one before it named main and reached
    // main alone. That makes three entries.
    ASSERT_TRUE(call("event:emit", Json{{"event", "ping"}, {"payload", 2}}).ok());
    pumpPending();
    EXPECT_EQ(heard, (std::vector<std::string>{"main 1", "main 2", "setting 2"}));

    // Assigning an empty handle gives up the old one and with it the subscription, so event 3
    // reaches the settings listener alone.
    mainHandle = app::EventBus::Handle();
    events.emitToAll("ping", 3);
    EXPECT_EQ(heard.size(), 3u);  // delivered later, never inside emit
    pumpPending();
    EXPECT_EQ(heard.back(), "setting 3");
    EXPECT_EQ(heard.size(), 4u);
}

TEST_F(Requests, FilesCanBeTestedAndRead) {
    writeSettings("text");
    const std::string path = folder.fileText("settings.json");
    EXPECT_EQ(call("fs:exists", Json{{"path", path}}).value(), true);
    EXPECT_EQ(call("fs:read_text", Json{{"path", path}}).value(), "text");
    EXPECT_EQ(call("fs:exists", Json{{"path", path + ".nope"}}).value(), false);
    const app::CommandResult missing = call("fs:read_text", Json{{"path", path + ".nope"}});
    ASSERT_FALSE(missing.ok());
    // The error has to contain the path, so that a log or a message can say which file was
    // missing.
    EXPECT_NE(missing.error().find("settings.json.nope"), std::string::npos) << missing.error();
}

TEST_F(Requests, MessageBoxRepliesTheAnswer) {
    messageBox.answer = app::MessageAnswer::Ok;
    const Json reply =
        call("dialog:message", Json{{"title", "Pomi Dialog"},
                                    {"message", "Could not get data from application settings."},
                                    {"kind", "error"},
                                    {"buttons", "ok_cancel"}})
            .value();
    // The answer set above comes back as a lower-case word.
    EXPECT_EQ(reply, "ok");
    ASSERT_EQ(messageBox.asked.size(), 1u);
    EXPECT_EQ(messageBox.asked[0].kind, app::MessageKind::Error);
    EXPECT_EQ(messageBox.asked[0].buttons, app::MessageButtons::OkCancel);
    // The kind loud is not a known one, so the call fails instead of falling back to some default
    // kind.
    EXPECT_FALSE(call("dialog:message",
                      Json{{"title", ""}, {"message", ""}, {"kind", "loud"}, {"buttons", "ok"}})
                     .ok());
}

struct AddressCase {
    const char* name;
    std::string address;
    bool allowed;
};

class OpenAddress : public Requests, public ::testing::WithParamInterface<AddressCase> {};

// Each address is checked twice, in the reply and at the desktop: an allowed one is opened exactly
// once, and a refused one must fail before the desktop is asked at all.
TEST_P(OpenAddress, OnlyMailTelephoneAndWebAddressesReachTheSystem) {
    const AddressCase& c = GetParam();
    EXPECT_EQ(call("shell:open", Json{{"address", c.address}}).ok(), c.allowed);
    EXPECT_EQ(desktop.openedAddresses.size(), c.allowed ? 1u : 0u);
}

// SchemeOnly shows that an allowed scheme is not enough, since nothing follows it. File and
// Program show that local files and program paths are refused.
INSTANTIATE_TEST_SUITE_P(Addresses, OpenAddress,
                         ::testing::Values(AddressCase{"Https", "https://example.org/pomi", true},
                                           AddressCase{"Http", "http://example.org", true},
                                           AddressCase{"Mail", "mailto:someone@example.org", true},
                                           AddressCase{"Telephone", "tel:12345", true},
                                           AddressCase{"File", "file:///etc/passwd", false},
                                           AddressCase{"SchemeOnly", "https://", false},
                                           AddressCase{"Program", "/usr/bin/xterm", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Requests, VersionIsTheApplications) {
    // The version is the text handed over when the fixture registered the application commands.
    EXPECT_EQ(call("app:version").value(), "0.9.1");
}

}  // namespace
}  // namespace pomi::test
