/*
 * Checks the tray menu's entries and what clicks on them, or a double-click on the icon, do to the
 * windows, the toggle label and the log. The menu itself is tested on a real TrayIcon, while the
 * other tests run on HostFixture, feed item ids straight to TrayHandler and read the outcome from
 * the recorded titles, log lines and exit count. A test that needs a window creates it through the
 * factory first, since toggling finds the overlay but does not create it.
 */
#include <gtest/gtest.h>

#include <QAction>

#include "HostFixture.h"
#include "app/tray/TrayHandler.h"
#include "app/tray/TrayIcon.h"

namespace pomi::test {
namespace {

class Tray : public HostFixture {
protected:
    // The exit callback only counts, so a quit can be observed without ending the test process.
    app::TrayHandler handler{control, windows, log.logger, [this] { ++exitRequests; }};
};

TEST(TrayMenu, HoldsTheFourEntriesInOrder) {
    app::TrayIcon icon{QIcon()};
    std::vector<std::string> entries;
    for (const QAction* action : icon.menu().actions()) {
        entries.push_back(action->isSeparator() ? "---" : action->text().toStdString());
    }
    EXPECT_EQ(entries, (std::vector<std::string>{"Hide Pet", "Open Settings", "---", "Quit"}));

    // Entries are addressed by id, not by label or position, and an unknown id gives an error
    // result.
    ASSERT_TRUE(icon.setItemTitle("toggle_pet", "Show Pet").ok());
    EXPECT_EQ(icon.menu().actions().front()->text(), "Show Pet");
    EXPECT_FALSE(icon.setItemTitle("nothing", "x").ok());
}

TEST_F(Tray, ToggleFlipsTheOverlayAndItsLabel) {
    factory.createPetOverlayWindow();
    handler.onItemClicked("toggle_pet");
    EXPECT_FALSE(overlay()->isVisible());
    EXPECT_EQ(tray.titles["toggle_pet"], "Show Pet");
    handler.onItemClicked("toggle_pet");
    EXPECT_TRUE(overlay()->isVisible());
    EXPECT_EQ(tray.titles["toggle_pet"], "Hide Pet");
}

TEST_F(Tray, ToggleWithoutTheOverlayLogsAndKeepsTheLabel) {
    handler.onItemClicked("toggle_pet");
    EXPECT_EQ(tray.titles["toggle_pet"], "Hide Pet");
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "[Pomi::app::tray][ERROR] Failed to toggle pet overlay visibility: "
                               "Pet overlay window was not found"}));
}

TEST_F(Tray, QuitLogsThenExits) {
    handler.onItemClicked("quit");
    EXPECT_EQ(exitRequests, 1);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"[Pomi::app::tray][INFO] Quit Pomi"}));
}

TEST_F(Tray, UnknownItemsDoNothing) {
    // Ids are case-sensitive: "Quit" is the entry's label, its id is "quit".
    handler.onItemClicked("Quit");
    EXPECT_EQ(exitRequests, 0);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(Tray, DoubleClickShowsAHiddenSettingsWindowSilently) {
    QWidget* hidden = factory.createSettingsWindow(app::WindowTheme::System, false);
    writeSettings("broken");  // the double-click does not read the settings file
    handler.onDoubleClicked();
    EXPECT_EQ(settingsWindow(), hidden);
    EXPECT_TRUE(hidden->isVisible());
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(Tray, DoubleClickAfterCloseOpensANewSettingsWindow) {
    writeSettings(R"({"app":{"theme":"light"}})");
    handler.onDoubleClicked();
    ASSERT_NE(settingsWindow(), nullptr);
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"[Pomi::app::utils][INFO] open setting window"}));
}

TEST_F(Tray, OpenSettingsItemReadsTheSettingsEveryTime) {
    factory.createSettingsWindow(app::WindowTheme::System, false);
    writeSettings("broken");
    handler.onItemClicked("settings");
    // A hidden window exists already, yet the file is still read, so its unparsable text must
    // surface as one error line.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(
        log.lines().front().rfind("[Pomi::app::conf][ERROR] Error reading settings.json: ", 0), 0u);
}

}  // namespace
}  // namespace pomi::test
