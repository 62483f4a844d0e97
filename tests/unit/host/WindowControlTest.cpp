/*
 * Runs the overlay and settings windows against a fake desktop, tray and log, and checks what
 * reaches each of them. Windows come from the fixture's factory, while commands are sent by name
 * through call, so both the reply and its side effects can be compared. Overlay tests cover
 * marking, stacking, and the switch between a translucent window and one shaped to its pets as the
 * compositor comes and goes. Settings tests cover reuse of an existing window and creation of a
 * new one from the settings file. Effects that depend on the event loop are awaited by pumping it.
 */
#include <gtest/gtest.h>

#ifndef _WIN32
#include <unistd.h>
#endif
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include "HostFixture.h"
#include "app/utils/ClickThrough.h"
#include "app/utils/OverlayUpkeep.h"
#include "app/utils/PaintCapture.h"
#include "app/utils/SettingsWindowSize.h"
#include "platform/fake/FakeOverlaySurface.h"

namespace pomi::test {
namespace {

using app::Json;

// Asks the desktop by native handle, so the answer is what the platform was told and not what Qt
// believes.
bool isClickThrough(const platform::FakeDesktop& desktop, QWidget* window) {
    return desktop.inputPassesThrough(static_cast<platform::NativeWindow>(window->winId())) == true;
}

TEST_F(HostFixture, OverlayIsMarkedBeforeItIsShown) {
    QWidget* window = factory.createPetOverlayWindow();
    // Comparing the whole list also proves that the window was marked exactly once.
    EXPECT_EQ(desktop.markedWindows(), (std::vector<platform::NativeWindow>{
                                           static_cast<platform::NativeWindow>(window->winId())}));
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
}

// Where the desktop has a surface for the overlay, the window is drawn there and never
// shows by itself; the window manager's marks mean nothing there.
TEST_F(HostFixture, OverlayOnADrawnSurfaceNeverShowsItselfAndIsShapedToThePets) {
    platform::FakeOverlaySurface surface(platform::Rect{0, 0, 800, 600});
    desktop.drawnOverlay = &surface;
    QWidget* window = factory.createPetOverlayWindow();
    EXPECT_TRUE(window->testAttribute(Qt::WA_DontShowOnScreen));
    EXPECT_TRUE(window->property(app::kShapedToPetsProperty).toBool());
    EXPECT_TRUE(window->mask().isEmpty()) << "the window's own surface is never given a shape";
    const auto* capture = window->findChild<app::PaintCapture*>();
    ASSERT_NE(capture, nullptr);
    // The shape has to hold something, yet nothing inside the window: in Qt an empty mask means no
    // mask at all, so emptiness cannot stand for "show nothing".
    EXPECT_FALSE(capture->shape().isEmpty() || capture->shape().intersects(window->rect()))
        << "nothing shows before the pets come";
    EXPECT_TRUE(desktop.markedWindows().empty());
    EXPECT_TRUE(surface.visible());
    window->hide();
    EXPECT_FALSE(surface.visible());
    // The surface is a local of this test, so the window is deleted here and does not outlive it.
    delete window;
}

// Where an overlay would take every click on the desktop, its pets live on unseen.
TEST_F(HostFixture, OverlayKeptOffScreenNeverShowsItself) {
    factory.keepOverlayOffScreen();
    const QWidget* window = factory.createPetOverlayWindow();
    // Qt still counts a window with WA_DontShowOnScreen as visible, so its widgets go on working
    // although nothing reaches the screen.
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->testAttribute(Qt::WA_DontShowOnScreen));
}

TEST_F(HostFixture, OverlayShowsAtTheVirtualDesktopsSizeFromTheStart) {
    const QWidget* window = factory.createPetOverlayWindow();
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(window->geometry(), screen->virtualGeometry());
}

bool shapedToPets(const QWidget& window) {
    return window.property(app::kShapedToPetsProperty).toBool();
}

TEST_F(HostFixture, WithoutACompositorTheOverlayIsShapedAndShowsNothingAtFirst) {
    desktop.compositorRunning = false;
    QWidget* window = factory.createPetOverlayWindow();
    EXPECT_TRUE(shapedToPets(*window));
    EXPECT_FALSE(window->mask().isEmpty()) << "an empty mask would show the whole window";
    // A non-empty mask lying wholly outside the window hides all of it until there are pets to
    // shape it to.
    EXPECT_FALSE(window->mask().intersects(window->rect()));
}

TEST_F(HostFixture, OverlayFollowsACompositorThatStartsAndStops) {
    QWidget* window = factory.createPetOverlayWindow();
    // With an interval of an hour the periodic look cannot come during the test, so each change
    // below is the work of the explicit check calls.
    app::OverlayUpkeep upkeep(*window, desktop, std::chrono::hours(1));
    EXPECT_FALSE(shapedToPets(*window));
    EXPECT_TRUE(window->mask().isEmpty());

    desktop.compositorRunning = false;
    upkeep.check();
    EXPECT_TRUE(shapedToPets(*window));
    EXPECT_FALSE(window->mask().isEmpty());

    desktop.compositorRunning = true;
    upkeep.check();
    EXPECT_FALSE(shapedToPets(*window));
    // Going back to translucency must also clear the mask, or the window would stay cut to its
    // last shape.
    EXPECT_TRUE(window->mask().isEmpty());
}

TEST_F(HostFixture, OverlayIsKeptAboveOnlyWhileItShows) {
    QWidget* window = factory.createPetOverlayWindow();
    app::OverlayUpkeep upkeep(*window, desktop, std::chrono::hours(1));
    upkeep.check();
    EXPECT_EQ(desktop.windowsKeptAbove(),
              (std::vector<platform::NativeWindow>{
                  static_cast<platform::NativeWindow>(window->winId())}));
    window->hide();
    upkeep.check();
    // The count stays at the one raise made while the window showed, so the second check left the
    // hidden window alone.
    EXPECT_EQ(desktop.windowsKeptAbove().size(), 1U);
}

// Desktops that tell their news through a descriptor are X11's and Wayland's.
#ifndef _WIN32
// A watch whose news is written into a pipe: 'r' restacked, 'c' the compositor changed;
// the pipe closed is the connection lost.
class PipeWatch final : public platform::OverlayWatch {
public:
    // Takes over the read end and closes it on destruction, so whoever creates the watch must not
    // close it too.
    explicit PipeWatch(int readEnd) : m_readEnd(readEnd) {}
    ~PipeWatch() override { ::close(m_readEnd); }
    int descriptor() const override { return m_readEnd; }
    platform::OverlayNews readNews() override {
        platform::OverlayNews news;
        char letter = 0;
        // The read blocks on an empty pipe, so this is to be called when the descriptor has
        // something to read. It takes one letter a call. At the end of the pipe read gives 0, the
        // letter stays 0, and connectionLost is the only flag set.
        if (::read(m_readEnd, &letter, 1) != 1)
            news.connectionLost = true;
        news.restacked = letter == 'r';
        news.compositorChanged = letter == 'c';
        return news;
    }

private:
    int m_readEnd;
};

// Where the desktop tells what happens, nothing is looked at until it does, and then at
// once; once nothing more can be heard, the overlay is looked at now and then again.
TEST_F(HostFixture, OverlayIsPutRightWhenItsWatchHearsNews) {
    int ends[2] = {-1, -1};
    ASSERT_EQ(::pipe(ends), 0);
    // The read end passes to the watch made here; the test itself closes only the write end.
    desktop.overlayWatch = [&] { return std::make_unique<PipeWatch>(ends[0]); };
    QWidget window;
    window.show();
    const auto keptAbove = [&] { return desktop.windowsKeptAbove().size(); };
    // Taken before the upkeep exists, so a raise made by its constructor would also fail the next
    // check.
    const std::size_t before = keptAbove();
    app::OverlayUpkeep upkeep(window, desktop, std::chrono::milliseconds(1));
    // A condition that never holds keeps the event loop running for the full 50 ms. At an interval
    // of 1 ms, a periodic look would have had ample time to show itself.
    pumpUntil([] { return false; }, std::chrono::milliseconds(50));
    EXPECT_EQ(keptAbove(), before) << "nothing is looked at while nothing is heard";

    ASSERT_EQ(::write(ends[1], "r", 1), 1);
    EXPECT_TRUE(pumpUntil([&] { return keptAbove() == before + 1; }));

    desktop.compositorRunning = false;
    ASSERT_EQ(::write(ends[1], "c", 1), 1);
    EXPECT_TRUE(pumpUntil([&] { return shapedToPets(window); }));

    ::close(ends[1]);
    // If the two letters and the closing each caused one raise, the count would stop at before +
    // 3. Going past that takes looks that repeat without news.
    EXPECT_TRUE(pumpUntil([&] { return keptAbove() > before + 3; }))
        << "looked at again now and then";
}
#endif

// Width and height are limited separately: 600 x 900 cuts the width to 600 and leaves the height
// at 450. A default QSize is -1 x -1, so the row without a screen also shows that an invalid size
// must not be taken as a limit.
TEST(SettingsWindowSize, ShrinksToASmallerWorkAreaOnly) {
    const struct {
        const char* name;
        QSize workArea;
        QSize window;
    } rows[] = {
        {"a large screen", {1920, 1040}, {650, 450}},
        {"a 480 x 360 screen", {480, 360}, {480, 360}},
        {"narrow but tall", {600, 900}, {600, 450}},
        {"no screen known", {}, {650, 450}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(app::settingsWindowSize(row.workArea), row.window);
    }
}

TEST_F(HostFixture, HideShowAndToggleKeepTheTrayLabelInStep) {
    factory.createPetOverlayWindow();
    EXPECT_EQ(call("hide_pet_window").value(), false);
    // The reply is the visibility after the command, so hiding twice gives false twice and does
    // not toggle back.
    EXPECT_EQ(call("hide_pet_window").value(), false);  // already hidden
    EXPECT_FALSE(overlay()->isVisible());
    EXPECT_EQ(tray.titles["toggle_pet"], "Show Pet");

    // Click-through is switched off while hidden, so finding it on after the show proves that
    // showing sets it again.
    ASSERT_TRUE(app::setClickThrough(desktop, *overlay(), false).ok());
    EXPECT_EQ(call("show_pet_window").value(), true);
    EXPECT_TRUE(overlay()->isVisible());
    EXPECT_TRUE(isClickThrough(desktop, overlay()));
    EXPECT_EQ(tray.titles["toggle_pet"], "Hide Pet");

    EXPECT_EQ(call("toggle_pet_window_visibility").value(), false);
    EXPECT_EQ(call("toggle_pet_window_visibility").value(), true);
    EXPECT_TRUE(overlay()->isVisible());
    EXPECT_EQ(tray.titles["toggle_pet"], "Hide Pet");
}

TEST_F(HostFixture, OverlayIsMarkedAgainEachTimeItIsShown) {
    QWidget* window = factory.createPetOverlayWindow();
    const auto id = static_cast<platform::NativeWindow>(window->winId());
    const auto marks = [&] { return desktop.markedWindows().size(); };
    // Exposure arrives through the event loop some time after the show. Waiting for it, and
    // pumping what is left, keeps late marks from the first show out of the baseline count.
    ASSERT_TRUE(pumpUntil([&] { return window->windowHandle()->isExposed(); }));
    pumpPending();
    const std::size_t shown = marks();
    ASSERT_TRUE(call("hide_pet_window").ok());
    // The window must really have gone before it is shown again, or no new exposure would follow.
    ASSERT_TRUE(pumpUntil([&] { return !window->windowHandle()->isExposed(); }));
    EXPECT_EQ(marks(), shown) << "not while hidden";
    ASSERT_TRUE(call("show_pet_window").ok());
    EXPECT_TRUE(pumpUntil([&] { return marks() == shown + 1; }));
    EXPECT_EQ(desktop.markedWindows().back(), id);
}

TEST_F(HostFixture, WithoutTheOverlayEveryVisibilityCommandFails) {
    for (const char* command :
         {"show_pet_window", "hide_pet_window", "toggle_pet_window_visibility"}) {
        SCOPED_TRACE(command);
        const app::CommandResult reply = call(command);
        ASSERT_FALSE(reply.ok());
        EXPECT_EQ(reply.error(), "Pet overlay window was not found");
    }
    // A hide that fails must not turn the label to "Show Pet".
    EXPECT_EQ(tray.titles["toggle_pet"], "Hide Pet");
}

TEST_F(HostFixture, ClosingTheOverlayDestroysIt) {
    factory.createPetOverlayWindow()->close();
    // Pumping lets a deletion that was left to the event loop take place before the overlay is
    // looked up.
    pumpPending();
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_EQ(call("hide_pet_window").error(), "Pet overlay window was not found");
}

TEST_F(HostFixture, TrayLabelFailureIsLoggedAndTheCommandStillSucceeds) {
    factory.createPetOverlayWindow();
    tray.fail = true;
    // The value false means hidden here and not failure; the tray's fault appears only in the log.
    EXPECT_EQ(call("hide_pet_window").value(), false);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "[Pomi::app::utils][ERROR] Failed to update tray pet visibility "
                               "label: tray is gone"}));
}

TEST_F(HostFixture, OpenSettingsShowsTheHiddenWindowWithoutCreatingOne) {
    writeSettings(R"({"app":{}})");
    QWidget* hidden = factory.createSettingsWindow(app::WindowTheme::System, false);
    control.openSettingsWindow();
    EXPECT_EQ(settingsWindow(), hidden);
    EXPECT_TRUE(hidden->isVisible());
    // Creating a settings window logs a line, as the cases of OpenSettingsAfterClose expect. An
    // empty log therefore confirms that the existing window was reused.
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(HostFixture, OpenSettingsBringsBackAMinimisedWindow) {
    writeSettings(R"({"app":{}})");
    QWidget* window = factory.createSettingsWindow(app::WindowTheme::System, true);
    window->showMinimized();
    ASSERT_TRUE(window->isMinimized());
    control.openSettingsWindow();
    // A minimised window still counts as visible in Qt, so isVisible alone would not notice a
    // window left minimised.
    EXPECT_FALSE(window->isMinimized());
    EXPECT_TRUE(window->isVisible());
}

// One settings file with the theme and the complete log expected from opening the window. The name
// becomes the test's suffix, so it may hold only letters, digits and underscores.
struct ThemeCase {
    const char* name;
    std::optional<std::string> settingsFile;  // nullopt: no file at all
    std::string theme;
    std::vector<std::string> lines;
};

class OpenSettingsAfterClose : public HostFixture,
                               public ::testing::WithParamInterface<ThemeCase> {};

TEST_P(OpenSettingsAfterClose, CreatesAFixedWindowWithTheFilesTheme) {
    const ThemeCase& c = GetParam();
    if (c.settingsFile) {
        writeSettings(*c.settingsFile);
    }
    control.openSettingsWindow();
    QWidget* window = settingsWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->size(), QSize(650, 450));
    // Equal minimum and maximum sizes are what make the window fixed.
    EXPECT_EQ(window->minimumSize(), QSize(650, 450));
    EXPECT_EQ(window->maximumSize(), QSize(650, 450));
    EXPECT_EQ(window->windowTitle(), "Pomi Settings");
    EXPECT_EQ(window->property("windowTheme").toString().toStdString(), c.theme);
    // A line given with a trailing "..." only has to start with what precedes it.
    const std::vector<std::string> lines = log.lines();
    // The counts must agree before the loop indexes both lists, and an extra log line is a failure
    // too.
    ASSERT_EQ(lines.size(), c.lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& expected = c.lines[i];
        // Lets the JSON parser's own wording vary: only the text up to "settings.json: " is
        // compared. Requiring more than three characters keeps a bare "..." from matching every
        // line.
        if (expected.size() > 3 && expected.compare(expected.size() - 3, 3, "...") == 0) {
            EXPECT_EQ(lines[i].rfind(expected.substr(0, expected.size() - 3), 0), 0u) << lines[i];
        } else {
            EXPECT_EQ(lines[i], expected);
        }
    }
}

const std::string kOpened = "[Pomi::app::utils][INFO] open setting window";

// The two fallbacks differ: a theme that is present but not exactly "dark", such as "Dark", gives
// light, while a missing theme or an unreadable file gives dark.
INSTANTIATE_TEST_SUITE_P(
    Themes, OpenSettingsAfterClose,
    ::testing::Values(
        ThemeCase{"Dark", R"({"app":{"theme":"dark"}})", "dark", {kOpened}},
        ThemeCase{"Light", R"({"app":{"theme":"light"}})", "light", {kOpened}},
        ThemeCase{"CapitalDarkIsLight", R"({"app":{"theme":"Dark"}})", "light", {kOpened}},
        ThemeCase{"MissingThemeIsDark", R"({"app":{}})", "dark", {kOpened}},
        ThemeCase{"EmptyFileIsDarkAfterAnErrorLine",
                  "",
                  "dark",
                  {"[Pomi::app::conf][ERROR] Error reading settings.json: ...", kOpened}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pomi::test
