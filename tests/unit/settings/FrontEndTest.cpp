/*
 * Exercises the settings front end against a scripted host and view factories that record what
 * they are asked to make. Making a FrontEnd sends its first requests at once; replies, Qt events
 * and deferred deletions come through when settle() runs, so a check made before settle() sees the
 * state in between. The first group covers start-up, routes and reloads, the ErrorBoundary group
 * covers views that fail, and the last tests draw the loading placeholder and print console lines
 * without the fixture. The recorded setups, the count of live views and the host's call list serve
 * as evidence throughout.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QPushButton>
#include <initializer_list>
#include <sstream>

#include "PageFixture.h"
#include "settings/frontend/AppRoot.h"
#include "settings/frontend/ErrorBoundary.h"
#include "settings/frontend/ErrorScreen.h"
#include "settings/frontend/FrontEnd.h"
#include "settings/frontend/LoadingPlaceholder.h"
#include "settings/frontend/PageConsole.h"
#include "settings/frontend/PetOverlaySlot.h"
#include "settings/frontend/SettingsPageSlot.h"
#include "settings/frontend/WindowPage.h"

namespace pomi::settings::testing {
namespace {

using namespace std::chrono_literals;

class FrontEndTest : public PageFixture {
protected:
    // The reload callback only counts, so a retry leaves the same front end in place. It captures
    // this, so the front end must not outlive the fixture.
    std::unique_ptr<FrontEnd> makeFrontEnd(const std::string& route) {
        return std::make_unique<FrontEnd>(
            window, route,
            FrontEndServices{files.host, storage, scheduler, views, [this] { ++reloads; }});
    }

    int reloads = 0;
};

TEST_F(FrontEndTest,
       DrawsNothingBeforeTheMonitorLayoutIsKnownAndTheOverlayOnlyAfterTheSettingsLoad) {
    const auto page = makeFrontEnd("/");
    std::vector<std::string> asked;
    for (const auto& call : files.host.calls) {
        asked.push_back(call.command);
    }
    EXPECT_EQ(asked, (std::vector<std::string>{"get_monitor_layout", "get_window_logical_size"}));
    EXPECT_EQ(page->appRoot(), nullptr);

    settle();
    ASSERT_NE(page->appRoot(), nullptr);
    ASSERT_EQ(made.setups.size(), 1U);
    const engine::SceneSetup& setup = made.setups.front();
    // 1.5 is the petScale in the fixture's file while the default is 0.6, so a view made before
    // the settings were read would show up here.
    EXPECT_EQ(setup.settings.petScale, 1.5) << "the scene must start from the loaded settings";
    ASSERT_EQ(setup.virtualDesktop.monitors.size(), 1U);
    EXPECT_EQ(setup.virtualDesktop.monitors.front().label, "main");
    ASSERT_EQ(setup.pets.size(), 1U);
    EXPECT_EQ(setup.pets.front().id, "Pomi");
    // Addresses are compared, not values: the scene must share the page's own mood object, and an
    // equal copy would fail.
    EXPECT_EQ(&setup.mood, &page->page().mood);
    EXPECT_EQ(page->settings().defaultPet().front().id, "Pomi");
}

TEST_F(FrontEndTest, AFailingMonitorRefreshStillDrawsThePage) {
    // The refusal is set before the front end is made, because the request goes out during
    // construction. The overlay is still made, with an empty monitor list.
    files.host.refuse("get_monitor_layout", "no display");
    const auto page = makeFrontEnd("/");
    settle();
    ASSERT_NE(page->appRoot(), nullptr);
    ASSERT_EQ(made.setups.size(), 1U);
    EXPECT_TRUE(made.setups.front().virtualDesktop.monitors.empty());
}

class DamagedFileFrontEnd : public FrontEndTest {
protected:
    // The base fixture has already stored a good file; this replaces it with text cut off after
    // petScale, before the test body makes a front end.
    DamagedFileFrontEnd() { files.file = R"({"app":{"petScale":)"; }
};

// Reading a damaged file again gives the same: the pet is placed at once, with the defaults.
TEST_F(DamagedFileFrontEnd, TheOverlayStartsAtOnceFromTheDefaults) {
    const auto page = makeFrontEnd("/");
    settle();
    ASSERT_EQ(made.setups.size(), 1U);
    // A pending scheduler entry would mean that the file is to be read again later. 0.6 is the
    // default scale, and the damaged text itself must be left as it was.
    EXPECT_EQ(scheduler.pending(), 0U) << "no try of the file is left";
    EXPECT_EQ(made.setups.front().settings.petScale, 0.6);
    EXPECT_EQ(files.file, std::optional<std::string>(R"({"app":{"petScale":)"));
}

// What each route draws.
struct RouteCase {
    std::string route;
    bool overlay;
    bool settingsPage;
};

class Routes : public FrontEndTest, public ::testing::WithParamInterface<RouteCase> {};

// The expected counts come from the row: "/" gives one overlay setup and no settings page,
// "/setting" the reverse, and the two remaining routes an app root with neither.
TEST_P(Routes, ChooseTheView) {
    const RouteCase& row = GetParam();
    const auto page = makeFrontEnd(row.route);
    settle();
    AppRoot* root = page->appRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->overlay() != nullptr, row.overlay);
    EXPECT_EQ(made.setups.size(), row.overlay ? 1U : 0U);
    EXPECT_EQ(root->settingsPage() != nullptr, row.settingsPage);
    EXPECT_EQ(settingsPagesMade, row.settingsPage ? 1 : 0);
    if (row.settingsPage) {
        EXPECT_EQ(root->settingsPage()->placeholder(), nullptr)
            << "the placeholder stays only while the page is built";
        EXPECT_NE(root->settingsPage()->page(), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Route, Routes,
                         ::testing::Values(RouteCase{"/", true, false},
                                           RouteCase{"/setting", false, true},
                                           RouteCase{"/other", false, false},
                                           RouteCase{"", false, false}),
                         [](const ::testing::TestParamInfo<RouteCase>& info) {
                             return info.param.route == "/"          ? std::string("Overlay")
                                    : info.param.route == "/setting" ? std::string("Setting")
                                    : info.param.route.empty()       ? std::string("Empty")
                                                                     : std::string("Other");
                         });

TEST_F(FrontEndTest, TheSettingsRouteShowsThePlaceholderUntilThePageIsBuilt) {
    const auto page = makeFrontEnd("/setting");
    // deliver() hands over the host's replies without the rest of what settle() does, which gives
    // the moment between the slot and its page. pumpPending() then lets the waiting construction
    // run; after a full settle() the placeholder could no longer be seen.
    files.host.deliver();
    ASSERT_NE(page->appRoot(), nullptr);
    SettingsPageSlot* slot = page->appRoot()->settingsPage();
    ASSERT_NE(slot, nullptr);
    EXPECT_NE(slot->placeholder(), nullptr);
    EXPECT_EQ(settingsPagesMade, 0);
    test::pumpPending();
    EXPECT_EQ(slot->placeholder(), nullptr);
    EXPECT_EQ(settingsPagesMade, 1);
}

TEST_F(FrontEndTest, TwoQuickReloadsEndWithOneViewMadeFromTheCurrentMonitorsAndSettings) {
    const auto page = makeFrontEnd("/");
    settle();
    ASSERT_EQ(made.setups.size(), 1U);
    const std::size_t layoutAsks = files.host.callsOf("get_monitor_layout").size();

    // Both answers change before the reload, so a view made from remembered data would show 1
    // monitor and scale 1.5 instead of 2 and 2.5.
    files.file = R"({"app":{"petScale":2.5,"allowPetClimbing":true,"allowAutoStartUp":false}})";
    files.host.answerValue("get_monitor_layout", Json::array({oneMonitor()[0], [] {
                                                                  Json second = oneMonitor()[0];
                                                                  second["x"] = 1920;
                                                                  second["work_x"] = 1920;
                                                                  second["is_primary"] = false;
                                                                  second["label"] = "overlay_0";
                                                                  return second;
                                                              }()}));
    // The events go out with no settle() between them, so the two reloads overlap. The reload
    // count rises by two, yet the recorded setups grow just from 1 to 2.
    files.host.emitToAll("pet-reload", Json::object());
    files.host.emitToAll("pet-reload", Json::object());
    settle();

    EXPECT_EQ(page->appRoot()->reloadCount(), 2);
    EXPECT_EQ(made.alive, 1);
    EXPECT_FALSE(made.aliveWhenMade) << "the old view must be gone before the new one is made";
    ASSERT_EQ(made.setups.size(), 2U) << "only the last of two overlapping reloads makes a view";
    EXPECT_GT(files.host.callsOf("get_monitor_layout").size(), layoutAsks);
    const engine::SceneSetup& rebuilt = made.setups.back();
    EXPECT_EQ(rebuilt.virtualDesktop.monitors.size(), 2U);
    EXPECT_EQ(rebuilt.settings.petScale, 2.5);
    EXPECT_TRUE(rebuilt.settings.allowPetClimbing);
}

TEST_F(FrontEndTest, TheSettingsWindowCountsReloadsWithoutAView) {
    const auto page = makeFrontEnd("/setting");
    settle();
    files.host.emitToAll("pet-reload", Json::object());
    settle();
    EXPECT_EQ(page->appRoot()->reloadCount(), 1);
    EXPECT_TRUE(made.setups.empty());
}

TEST_F(FrontEndTest, DestroyingTheFrontEndRemovesItsViewsAndListeners) {
    auto page = makeFrontEnd("/");
    settle();
    ASSERT_EQ(made.alive, 1);
    // The window and the host outlive the front end, so child widgets or listeners it left behind
    // would stay. The event sent at the end could then call into a destroyed object.
    page.reset();
    EXPECT_EQ(made.alive, 0);
    EXPECT_TRUE(window.findChildren<QWidget*>().isEmpty());
    EXPECT_EQ(files.host.listenerCount("pet-reload"), 0U);
    files.host.emitToAll("pet-reload", Json::object());
    settle();
}

TEST_F(FrontEndTest, BuiltInContextMenusNeverOpenInTheWindow) {
    // Counts the context menu events that reach a widget; zero means that something stopped the
    // event on its way.
    class MenuCounter final : public QWidget {
    public:
        using QWidget::QWidget;
        int menus = 0;

    protected:
        void contextMenuEvent(QContextMenuEvent*) override { ++menus; }
    };
    const auto page = makeFrontEnd("/other");
    settle();
    // The widgets cover nesting and moving: deeper sits below a plain QWidget, movedOut starts
    // inside the window and leaves, movedIn comes in from outside. What counts is the parent at
    // the time of the event, so a rule fixed when a widget is created would fail for the two that
    // moved.
    auto* inside = new MenuCounter(&window);
    auto* deeper = new MenuCounter(new QWidget(inside));
    QWidget outside;
    auto* elsewhere = new MenuCounter(&outside);
    auto* movedOut = new MenuCounter(&window);
    movedOut->setParent(&outside);
    auto* movedIn = new MenuCounter(&outside);
    movedIn->setParent(inside);
    for (QWidget* target :
         std::initializer_list<QWidget*>{inside, deeper, elsewhere, movedOut, movedIn}) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(1, 1), QPoint(1, 1));
        QApplication::sendEvent(target, &event);
    }
    EXPECT_EQ(inside->menus, 0);
    EXPECT_EQ(deeper->menus, 0);
    EXPECT_EQ(movedIn->menus, 0);
    EXPECT_EQ(elsewhere->menus, 1);
    EXPECT_EQ(movedOut->menus, 1);
}

class ErrorBoundaryTest : public FrontEndTest {
protected:
    ErrorScreen* errorScreen(FrontEnd& page) const {
        return page.errorBoundary() != nullptr ? page.errorBoundary()->errorScreen() : nullptr;
    }

    static QStringList texts(const ErrorScreen& screen) {
        QStringList found;
        for (const QLabel* label : screen.findChildren<QLabel*>()) {
            found << label->text();
        }
        found << screen.retryButton().text();
        return found;
    }
};

TEST_F(ErrorBoundaryTest, AViewThatThrowsWhileMadeGivesTheErrorScreenWhichTakesInputOnTheOverlay) {
    // The factory throws "boom" before it records anything, and that text must turn up in the
    // console line together with the view it came from.
    made.throwOnMake = true;
    std::ostringstream consoleOut;
    const auto page = makeFrontEnd("/");
    settle();

    ErrorScreen* screen = errorScreen(*page);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(page->appRoot(), nullptr) << "the failed views must go";
    EXPECT_EQ(texts(*screen),
              (QStringList{"Something went wrong",
                           "A UI error occurred. You can retry to reload the app.", "Retry"}));
    EXPECT_EQ(screen->geometry(), window.rect());
    EXPECT_EQ(
        files.host.consoleLines.lines,
        std::vector<std::string>{
            "error: UI error captured by ErrorBoundary: boom (view: AppRoot > overlay view)"});
    // While clicks pass through the window, the Retry button cannot be reached, so showing the
    // screen has to turn that off first. The click on Retry turns it on again.
    const auto clickThrough = files.host.callsOf("window:set_click_through");
    ASSERT_EQ(clickThrough.size(), 1U);
    EXPECT_EQ(clickThrough.front().args, (Json{{"label", "main"}, {"on", false}}));

    // No settle() follows the click, so the reload callback and the second host call have to
    // happen within it.
    screen->retryButton().click();
    EXPECT_EQ(reloads, 1);
    ASSERT_EQ(files.host.callsOf("window:set_click_through").size(), 2U);
    EXPECT_EQ(files.host.callsOf("window:set_click_through").back().args,
              (Json{{"label", "main"}, {"on", true}}));
}

TEST_F(ErrorBoundaryTest, AViewReportingAnErrorFromItsDrawingIsReplacedAndLaterErrorsOnlyLogged) {
    const auto page = makeFrontEnd("/");
    settle();
    ASSERT_EQ(made.errorHandlers.size(), 1U);
    // The recorded handler is called as a view would call it from its drawing. Both calls come
    // before settle(), so the second arrives before the event loop has run: two console lines
    // result, but one click-through call.
    made.errorHandlers.front()("frame failed");
    made.errorHandlers.front()("frame failed again");
    settle();
    ASSERT_NE(errorScreen(*page), nullptr);
    EXPECT_EQ(made.alive, 0) << "the failing view must not keep running";
    EXPECT_EQ(files.host.consoleLines.lines.size(), 2U);
    EXPECT_EQ(files.host.callsOf("window:set_click_through").size(), 1U);
}

TEST_F(ErrorBoundaryTest, TheSettingsWindowShowsTheErrorScreenWithoutTouchingClickThrough) {
    views.settingsPage = [](PageContext&, QWidget*, ViewErrorHandler) -> QWidget* {
        throw std::logic_error("page broken");
    };
    const auto page = makeFrontEnd("/setting");
    settle();
    ASSERT_NE(errorScreen(*page), nullptr);
    EXPECT_TRUE(files.host.callsOf("window:set_click_through").empty());
    EXPECT_EQ(files.host.consoleLines.lines,
              std::vector<std::string>{"error: UI error captured by ErrorBoundary: page broken "
                                       "(view: AppRoot > settings page)"});
}

TEST_F(ErrorBoundaryTest, RetryMakesANewFrontEndWithANewHostConnection) {
    made.throwOnMake = true;
    int hostsMade = 0;
    WindowPage windowPage(
        window, "/",
        [&]() -> std::unique_ptr<engine::PageHost> {
            ++hostsMade;
            // Each page gets the same scripted host; the fixture keeps it.
            struct Forwarding final : engine::PageHost {
                // Holds a reference to the fixture's host, so destroying a page's host leaves the
                // scripted one and its records in place for the next page.
                explicit Forwarding(FakePageHost& to) : target(to) {}
                const std::string& windowLabel() const override { return target.windowLabel(); }
                void invoke(const std::string& c, Json a, Reply r) override {
                    target.invoke(c, std::move(a), std::move(r));
                }
                engine::Subscription listen(const std::string& e, EventListener l) override {
                    return target.listen(e, std::move(l));
                }
                void emitToAll(const std::string& e, const Json& p) override {
                    target.emitToAll(e, p);
                }
                void emitTo(const std::string& w, const std::string& e, const Json& p) override {
                    target.emitTo(w, e, p);
                }
                engine::HostLog& hostLog() override { return target.hostLog(); }
                engine::Console& console() override { return target.console(); }
                std::optional<engine::ScreenPoint> cursorPosition() override {
                    return target.cursorPosition();
                }
                void setClickThrough(bool on) override { target.setClickThrough(on); }
                FakePageHost& target;
            };
            return std::make_unique<Forwarding>(files.host);
        },
        storage, scheduler, views);
    settle();
    FrontEnd* first = windowPage.frontEnd();
    ASSERT_NE(errorScreen(*first), nullptr);

    made.throwOnMake = false;
    // The button belongs to the page being replaced; deleting it inside its own click would pull
    // the object from under the running handler. After settle() the pointer in first is stale, so
    // the new front end is fetched from windowPage again.
    errorScreen(*first)->retryButton().click();
    EXPECT_EQ(hostsMade, 1) << "the page is replaced later, never inside the click";
    settle();
    EXPECT_EQ(hostsMade, 2);
    ASSERT_NE(windowPage.frontEnd(), nullptr);
    EXPECT_EQ(errorScreen(*windowPage.frontEnd()), nullptr);
    EXPECT_EQ(made.alive, 1);
    EXPECT_TRUE(window.findChildren<QWidget*>(QStringLiteral("ErrorScreen")).isEmpty());
}

struct PlaceholderCase {
    std::string name;
    std::optional<std::string> theme;
    QColor colour;
};

class PlaceholderColour : public ::testing::TestWithParam<PlaceholderCase> {};

TEST_P(PlaceholderColour, FollowsTheLocalStorageTheme) {
    MemoryLocalStorage storage;
    if (GetParam().theme) {
        storage.items["theme"] = *GetParam().theme;
    }
    LoadingPlaceholder placeholder(storage, nullptr);
    placeholder.resize(20, 20);
    // grab() draws the widget without showing it; (10, 10) is the middle of the 20 x 20 picture.
    const QImage shot = placeholder.grab().toImage();
    EXPECT_EQ(shot.pixelColor(10, 10), GetParam().colour);
}

// The stored word must match exactly: "dark" gives the dark colour, while "Dark" ends up white
// like an absent key.
INSTANTIATE_TEST_SUITE_P(
    Theme, PlaceholderColour,
    ::testing::Values(PlaceholderCase{"Dark", "dark", QColor("#141517")},
                      PlaceholderCase{"Light", "light", QColor("#ffffff")},
                      PlaceholderCase{"CapitalDark", "Dark", QColor("#ffffff")},
                      PlaceholderCase{"Absent", std::nullopt, QColor("#ffffff")}),
    [](const ::testing::TestParamInfo<PlaceholderCase>& info) { return info.param.name; });

TEST(PageConsole, OneLinePerMessageWithTheWindowLabel) {
    std::ostringstream out;
    PageConsole console("main", out);
    // The line break inside the error becomes a space, so one message stays one line. Neither
    // message gets a level word, just the window label in brackets.
    console.warn(R"(FSM: unknown state "x", falling back to "stand")");
    console.error("first\nsecond");
    EXPECT_EQ(out.str(),
              "[main] FSM: unknown state \"x\", falling back to \"stand\"\n[main] first second\n");
}

}  // namespace
}  // namespace pomi::settings::testing
