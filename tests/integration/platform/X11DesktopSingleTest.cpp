#include <gtest/gtest.h>
#include <poll.h>
#include <xcb/shape.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

#include "EventLoop.h"
#include "HeadlessDesktop.h"
#include "QtTestWindow.h"
#include "Wait.h"
#include "X11DesktopFixture.h"
#include "platform/OverlayWatch.h"
#include "platform/x11/X11Desktop.h"

namespace pomi::platform::x11 {
namespace {

using pomi::platform::testing::commandOutput;
using pomi::platform::testing::createTestWindow;
using pomi::platform::testing::isViewable;
using pomi::platform::testing::rootGeometryOf;
using pomi::platform::testing::wmStateOf;
using pomi::test::pumpUntil;
using pomi::test::waitUntil;

// One 1920x1080 monitor with a 40 px panel at the bottom.
class X11DesktopSingleTest : public pomi::platform::testing::X11DesktopFixture {
protected:
    // A window to draw on, shown and mapped; null, and the test failed, if it never maps.
    static std::unique_ptr<QWindow> shownWindow() {
        auto window = createTestWindow();
        window->show();
        if (!pumpUntil([&] { return isViewable(window->winId()); }, std::chrono::seconds(20))) {
            ADD_FAILURE() << "the window was never mapped";
            return nullptr;
        }
        return window;
    }
};

// The work area ends at 1080 - 40 = 1040. The point (-500, 4000) lies on no monitor and must still
// get the work area of the only one.
TEST_F(X11DesktopSingleTest, theScreenIsOnePrimaryMonitorWithThePanelOutsideItsWorkArea) {
    EXPECT_EQ(desktop->monitors(), (std::vector<DisplayMonitor>{{Rect{0, 0, 1920, 1080}, 1.0}}));
    EXPECT_EQ(desktop->primaryMonitorOrigin(), (Point{0, 0}));
    EXPECT_EQ(desktop->rawDpiNear({960, 540}), (RawDpi{96, 96}));
    EXPECT_EQ(desktop->workAreaNear({960, 540}), (Rect{0, 0, 1920, 1040}));
    EXPECT_EQ(desktop->workAreaNear({-500, 4000}), (Rect{0, 0, 1920, 1040}));
}

TEST_F(X11DesktopSingleTest, scaleFollowsXftDpi) {
    // The raw string holds real tabs and line ends, because the resource database is text with one
    // "name: value" entry on each line.
    commandOutput(R"(xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.antialias:	1
Xft.dpi:	144
")");
    // Read into a variable, and the property removed, before anything is asserted: a failing
    // ASSERT leaves the test at once and would keep 144 dpi on the root window for the tests that
    // follow.
    const auto scaled = desktop->monitors();
    commandOutput("xprop -root -remove RESOURCE_MANAGER");
    ASSERT_TRUE(scaled.has_value());
    ASSERT_EQ(scaled->size(), 1U);
    // 144 / 96 = 1.5, with 96 dpi counting as scale 1.
    EXPECT_EQ(scaled->front().scale, 1.5);
    // The same connection has to notice that the property is gone, so a scale remembered from the
    // call above would fail here.
    EXPECT_EQ(desktop->monitors()->front().scale, 1.0);
}

TEST_F(X11DesktopSingleTest, cursorIsWhereThePointerWasMoved) {
    commandOutput("xdotool mousemove 300 200");
    EXPECT_EQ(desktop->cursorPosition(), (Point{300, 200}));
    // Coordinates count from zero, so this is the last pixel of a 1920x1080 screen.
    commandOutput("xdotool mousemove 1919 1079");
    EXPECT_EQ(desktop->cursorPosition(), (Point{1919, 1079}));
}

// Where xdotool says the pointer is, in the same coordinates (one monitor at 0,0).
Point pointerAsXdotoolSees() {
    // With --shell the answer is a NAME=value pair on each line, which is simpler to take apart
    // than the usual one-line form.
    std::istringstream shell(commandOutput("xdotool getmouselocation --shell"));
    Point point;
    for (std::string line; std::getline(shell, line);) {
        // rfind with position 0 matches only at the start of the line, so this is a starts-with
        // test; lines for other names are passed over.
        if (line.rfind("X=", 0) == 0)
            point.x = std::stoi(line.substr(2));
        if (line.rfind("Y=", 0) == 0)
            point.y = std::stoi(line.substr(2));
    }
    return point;
}

// Waits without reading, so what arrived is still there for the desktop to read. It returns as
// soon as something arrives, and takes the whole limit only when nothing does.
bool readableWithin(int descriptor, std::chrono::milliseconds limit) {
    pollfd watched{descriptor, POLLIN, 0};
    // With one descriptor watched, poll gives 1 when it is ready, 0 when the time runs out and -1
    // on failure; the last two both count as not readable.
    return ::poll(&watched, 1, static_cast<int>(limit.count())) == 1;
}

// Asked twice without moving, the pointer is watched instead of asked for: a device's
// motion (xdotool's relative moves go through XTest, like a real mouse) must show as soon
// as the connection is read, a warp (xdotool's absolute moves) within the time the watch
// trusts itself.
TEST_F(X11DesktopSingleTest, cursorOfAWatchedPointerFollowsMotionAndWarps) {
    const int descriptor = desktop->eventDescriptor();
    ASSERT_GE(descriptor, 0);
    commandOutput("xdotool mousemove 300 200");
    ASSERT_EQ(desktop->cursorPosition(), (Point{300, 200}));
    ASSERT_EQ(desktop->cursorPosition(), (Point{300, 200}));
    commandOutput("xdotool mousemove_relative 25 10");
    const Point moved = pointerAsXdotoolSees();
    ASSERT_NE(moved, (Point{300, 200}));
    ASSERT_TRUE(readableWithin(descriptor, std::chrono::seconds(5)));
    EXPECT_TRUE(desktop->readEvents().cursorMoved);
    EXPECT_EQ(desktop->cursorPosition(), moved);

    ASSERT_EQ(desktop->cursorPosition(), moved);
    ASSERT_EQ(desktop->cursorPosition(), moved);
    commandOutput("xdotool mousemove 500 400");
    const auto warpedAt = std::chrono::steady_clock::now();
    ASSERT_TRUE(waitUntil(
        [&] {
            return desktop->cursorPosition() == Point{500, 400};
        },
        std::chrono::seconds(5)));
    EXPECT_LE(std::chrono::steady_clock::now() - warpedAt,
              x11::PointerWatch::kAskAgainAfter + std::chrono::seconds(2));
}

// While a window is drawn on, the watch's question rides with the drawing and its answer is
// taken at a later poll, as a walking pet's overlay draws and polls: a warp shows all the
// same, and a device's motion still ends the watch.
TEST_F(X11DesktopSingleTest, aWatchedPointerFollowsWarpsAndMotionWhileAWindowIsDrawnOn) {
    const int descriptor = desktop->eventDescriptor();
    ASSERT_GE(descriptor, 0);
    const auto window = shownWindow();
    ASSERT_TRUE(window);
    const NativeWindow id = window->winId();
    const std::uint32_t pixel = 0xff204080;
    // One frame: a picture drawn, what the connection brought read, the pointer polled.
    const auto frame = [&] {
        desktop->drawOnWindow(id, {0, 0, 1, 1}, &pixel, 4);
        if (readableWithin(descriptor, std::chrono::milliseconds(0)))
            desktop->readEvents();
        return desktop->cursorPosition();
    };
    const auto followsWithin = [&](Point expected, std::chrono::milliseconds limit) {
        const auto start = std::chrono::steady_clock::now();
        return waitUntil([&] { return frame() == expected; }, std::chrono::seconds(5)) &&
               std::chrono::steady_clock::now() - start <= limit;
    };
    Point at{300, 200};
    commandOutput("xdotool mousemove 300 200");
    for (const Point warp : {Point{500, 400}, Point{520, 410}}) {
        // Frames 25 ms apart while the pointer rests, long enough for the watch to ask ahead.
        const auto restEnds = std::chrono::steady_clock::now() + std::chrono::milliseconds(600);
        while (std::chrono::steady_clock::now() < restEnds) {
            ASSERT_EQ(frame(), at);
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        at = warp;
        commandOutput("xdotool mousemove " + std::to_string(warp.x) + " " + std::to_string(warp.y));
        EXPECT_TRUE(
            followsWithin(warp, x11::PointerWatch::kAskAgainAfter + std::chrono::seconds(2)))
            << warp.x << "," << warp.y;
    }
    commandOutput("xdotool mousemove_relative 25 10");
    EXPECT_TRUE(followsWithin(pointerAsXdotoolSees(), std::chrono::seconds(3)));
}

// A walking pet's overlay draws and polls while the pointer rests: the answers to the
// questions that ride with the drawing are taken at the polls, and never wake whoever waits
// on the descriptor for motion.
TEST_F(X11DesktopSingleTest, answersToQuestionsAskedWithTheDrawingLeaveTheDescriptorQuiet) {
    const int descriptor = desktop->eventDescriptor();
    ASSERT_GE(descriptor, 0);
    const auto window = shownWindow();
    ASSERT_TRUE(window);
    const NativeWindow id = window->winId();
    commandOutput("xdotool mousemove 300 200");
    const std::uint32_t pixel = 0xff408020;
    int wakes = 0;
    // Five questions' worth of frames, 25 ms apart.
    const auto restEnds = std::chrono::steady_clock::now() + 5 * x11::PointerWatch::kAskAgainAfter;
    while (std::chrono::steady_clock::now() < restEnds) {
        desktop->drawOnWindow(id, {0, 0, 1, 1}, &pixel, 4);
        ASSERT_EQ(desktop->cursorPosition(), (Point{300, 200}));
        if (readableWithin(descriptor, std::chrono::milliseconds(25))) {
            ++wakes;
            desktop->readEvents();
        }
    }
    EXPECT_EQ(wakes, 0);
}

// Answers at once from where it says the pointer is; counts the questions waited for.
class StubAsker final : public x11::PointerWatch::Asker {
public:
    Point at{300, 200};
    int waitedFor = 0;

    std::optional<Point> ask() override {
        ++waitedFor;
        return at;
    }
    void askAhead() override { m_ahead = at; }
    bool answered(std::optional<Point>& answer) override {
        if (!m_ahead)
            return false;
        answer = m_ahead;
        m_ahead.reset();
        return true;
    }
    void forget() override { m_ahead.reset(); }

private:
    std::optional<Point> m_ahead;
};

xcb_window_t rootWindow() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_disconnect(connection);
    return root;
}

// A resting pointer is asked for again every kAskAgainAfter without waiting for the answer,
// which is read when the next question is due: a page that polls only once the last answer
// may no longer hold polls once for each question, and still sees a warp.
TEST_F(X11DesktopSingleTest, aRestingPointerIsAskedAgainWithoutWaitingOrPollingBetween) {
    const auto watch = x11::PointerWatch::start(rootWindow());
    ASSERT_TRUE(watch);
    StubAsker asker;
    ASSERT_EQ(watch->position(asker), asker.at);
    ASSERT_EQ(watch->position(asker), asker.at);
    const int waitedForAtRest = asker.waitedFor;
    const auto nextPoll = [&] {
        std::this_thread::sleep_for(watch->unchangedFor() + std::chrono::milliseconds(1));
        return watch->position(asker);
    };

    int polls = 0;
    const auto restEnds = std::chrono::steady_clock::now() + 10 * x11::PointerWatch::kAskAgainAfter;
    while (std::chrono::steady_clock::now() < restEnds) {
        ASSERT_EQ(nextPoll(), asker.at);
        ++polls;
    }
    EXPECT_EQ(asker.waitedFor, waitedForAtRest);
    EXPECT_LE(polls, 12);

    asker.at = {500, 400};
    polls = 0;
    while (nextPoll() != asker.at && polls < 10)
        ++polls;
    EXPECT_LE(polls, 2);
}

// Nobody may ask again for a long time (a hidden pet): the first motion ends the watch,
// and later motion sends nothing that would pile up unread.
TEST_F(X11DesktopSingleTest, aWatchedPointerSendsOneEventAndNoMore) {
    const int descriptor = desktop->eventDescriptor();
    // poll ignores a negative descriptor and reports nothing ready, so without this check the
    // silence expected at the end would prove nothing.
    ASSERT_GE(descriptor, 0);
    commandOutput("xdotool mousemove 700 600");
    ASSERT_EQ(desktop->cursorPosition(), (Point{700, 600}));
    ASSERT_EQ(desktop->cursorPosition(), (Point{700, 600}));
    // A running watch reports how long the pointer has stood still; the motion below has to bring
    // this back to zero.
    EXPECT_GT(desktop->cursorUnchangedFor().count(), 0);

    commandOutput("xdotool mousemove_relative 5 0");
    ASSERT_TRUE(readableWithin(descriptor, std::chrono::seconds(5)));
    // Reading also takes the event off the connection. Otherwise the descriptor would stay
    // readable and the check after the further moves would see this old event.
    const DesktopNews news = desktop->readEvents();
    EXPECT_TRUE(news.cursorMoved);
    EXPECT_FALSE(news.connectionLost);
    EXPECT_EQ(desktop->cursorUnchangedFor().count(), 0);
    // The position is not asked for between these moves, since asking could start a new watch and
    // bring a new event.
    for (int i = 0; i < 5; ++i) {
        commandOutput("xdotool mousemove_relative 5 0");
    }
    // When the test passes this takes the full half second, because silence can only be shown by
    // waiting.
    EXPECT_FALSE(readableWithin(descriptor, std::chrono::milliseconds(500)));
    // The five moves sent no event, so a right answer here shows that the position is asked for
    // afresh once the watch has ended.
    EXPECT_EQ(desktop->cursorPosition(), pointerAsXdotoolSees());
}

// The marks are set before the window is mapped, and Qt writes window properties of its own when
// it shows a window. The test fails if either side overwrites the other.
TEST_F(X11DesktopSingleTest, markedWindowKeepsItsStatesThroughQtMapping) {
    const auto window = createTestWindow();
    // winId() makes Qt create the native window, so there is an id to mark before show().
    const NativeWindow id = window->winId();
    desktop->markOverlayWindow(id);
    window->show();
    ASSERT_TRUE(pumpUntil([id] { return isViewable(id); }));

    const std::string state = wmStateOf(id);
    EXPECT_NE(state.find("_NET_WM_STATE_ABOVE"), std::string::npos) << state;
    EXPECT_NE(state.find("_NET_WM_STATE_SKIP_TASKBAR"), std::string::npos) << state;
    EXPECT_NE(state.find("_NET_WM_STATE_SKIP_PAGER"), std::string::npos) << state;
    // Openbox has no sticky state: it keeps "on every desktop" in _NET_WM_DESKTOP alone.
    EXPECT_NE(state.find("_NET_WM_DESKTOP(CARDINAL) = 4294967295"), std::string::npos) << state;
    // This is how xprop words the input field of WM_HINTS; False asks the window manager not to
    // give the window the keyboard focus.
    EXPECT_NE(state.find("accepts input or input focus: False"), std::string::npos) << state;
    EXPECT_EQ(state.find("_NET_WM_STATE_FULLSCREEN"), std::string::npos) << state;
}

// The rectangles of a window's input shape, read over a connection of the test's own.
std::optional<std::vector<xcb_rectangle_t>> inputShapeOf(NativeWindow window) {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    // Stays without a value when the server answers with an error, for example for an unknown
    // window. That differs from an empty list, which means a shape of no rectangles, where the
    // window takes no input.
    std::optional<std::vector<xcb_rectangle_t>> rectangles;
    xcb_shape_get_rectangles_reply_t* reply = xcb_shape_get_rectangles_reply(
        connection,
        xcb_shape_get_rectangles(connection, static_cast<xcb_window_t>(window), XCB_SHAPE_SK_INPUT),
        nullptr);
    if (reply != nullptr) {
        // The rectangles lie inside the reply's own memory, so they are copied out before the
        // reply is freed.
        const xcb_rectangle_t* first = xcb_shape_get_rectangles_rectangles(reply);
        rectangles.emplace(first, first + xcb_shape_get_rectangles_rectangles_length(reply));
        std::free(reply);
    }
    xcb_disconnect(connection);
    return rectangles;
}

// The colour (without alpha) of each pixel of `area` of a window, row by row.
std::vector<std::uint32_t> coloursOf(NativeWindow window, xcb_rectangle_t area) {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    std::vector<std::uint32_t> colours;
    // The server refuses to read pixels from a window that is not viewable or from an area
    // reaching outside it, so callers wait for the window first. ~0U selects every colour plane.
    // After an error the returned list is empty.
    xcb_get_image_reply_t* reply = xcb_get_image_reply(
        connection,
        xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, static_cast<xcb_window_t>(window),
                      area.x, area.y, area.width, area.height, ~0U),
        nullptr);
    if (reply != nullptr) {
        // Read as 32 bits for each pixel, in which case rows follow one another without padding
        // and one running index covers the area.
        const auto* pixels = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(reply));
        for (int i = 0; i < area.width * area.height; ++i)
            colours.push_back(pixels[i] & 0xffffff);
        std::free(reply);
    }
    xcb_disconnect(connection);
    return colours;
}

TEST_F(X11DesktopSingleTest, pixelsDrawnOnAWindowReplaceWhatWasThere) {
    EXPECT_TRUE(desktop->drawsOnWindows());
    const auto window = shownWindow();
    ASSERT_TRUE(window);
    const NativeWindow id = window->winId();

    // 40 x 30 pixels in rows of 48, a different colour in each row and column.
    constexpr int width = 40;
    constexpr int height = 30;
    constexpr int stride = 48;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(stride * height), 0xff000000);
    std::vector<std::uint32_t> expected;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t colour =
                0xff000000 | static_cast<std::uint32_t>(y << 16 | x << 8 | 0x80);
            pixels[static_cast<std::size_t>(y * stride + x)] = colour;
            expected.push_back(colour & 0xffffff);
        }
    }
    desktop->drawOnWindow(id, {10, 20, width, height}, pixels.data(), stride * 4);
    EXPECT_EQ(coloursOf(id, {10, 20, width, height}), expected);

    desktop->drawOnWindow(id, {10, 20, 1, 1}, pixels.data() + 1, 4);
    EXPECT_EQ(coloursOf(id, {10, 20, 1, 1}), std::vector<std::uint32_t>{expected[1]});
    desktop->drawOnWindow(0x1fffffff, {0, 0, 1, 1}, pixels.data(), 4);  // no such window: nothing
}

// A stamp's picture crosses to the server once: drawn again, anywhere, only its key goes.
TEST_F(X11DesktopSingleTest, stampedPicturesAreKeptOnTheServerAndDrawnAgainByTheirKey) {
    const auto window = shownWindow();
    ASSERT_TRUE(window);
    const NativeWindow id = window->winId();
    const std::vector<std::uint32_t> grey(40 * 30, 0xff808080);
    desktop->drawOnWindow(id, {0, 0, 40, 30}, grey.data(), 40 * 4);

    // 6 x 4 pixels, a different colour in each row and column.
    int unpacked = 0;
    const auto picture = [&](std::uint32_t* pixels, std::size_t stride) {
        ++unpacked;
        for (std::size_t y = 0; y < 4; ++y)
            for (std::size_t x = 0; x < 6; ++x)
                pixels[y * stride + x] = 0xff000000 | static_cast<std::uint32_t>(y << 16 | x << 8);
    };
    const auto expectPictureAt = [&](int left, int top, const char* where) {
        const auto colours = coloursOf(id, {0, 0, 40, 30});
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 40; ++x) {
                const bool inside = x >= left && x < left + 6 && y >= top && y < top + 4;
                const auto expected =
                    inside ? static_cast<std::uint32_t>((y - top) << 16 | (x - left) << 8) : 0U;
                ASSERT_EQ(colours[static_cast<std::size_t>(y * 40 + x)], expected)
                    << where << ", at " << x << "," << y;
            }
        }
    };

    ASSERT_TRUE(desktop->stampOnWindow(id, {0, 0, 40, 30}, {{1, {5, 7, 6, 4}, picture}}));
    expectPictureAt(5, 7, "first drawn, the rest cleared");
    EXPECT_EQ(unpacked, 1);

    // Partly outside the area drawn: what lies outside stays as it was.
    ASSERT_TRUE(desktop->stampOnWindow(id, {0, 0, 40, 30}, {{1, {30, 20, 6, 4}, picture}}));
    ASSERT_TRUE(desktop->stampOnWindow(id, {0, 0, 33, 30}, {{1, {30, 21, 6, 4}, picture}}));
    EXPECT_EQ(
        coloursOf(id, {30, 21, 6, 1}),
        (std::vector<std::uint32_t>{0x000000, 0x000100, 0x000200, 0x010300, 0x010400, 0x010500}));
    EXPECT_EQ(unpacked, 1) << "kept on the server";

    ASSERT_TRUE(desktop->stampOnWindow(id, {0, 0, 40, 30}, {{2, {0, 0, 6, 4}, picture}}));
    EXPECT_EQ(unpacked, 2) << "another key is another picture";
    expectPictureAt(0, 0, "the other picture");
    EXPECT_FALSE(desktop->stampOnWindow(0x1fffffff, {0, 0, 1, 1}, {})) << "no such window";
}

// The server keeps 8 MB of pictures: beyond that, the least recently drawn go.
TEST_F(X11DesktopSingleTest, theLeastRecentlyDrawnStampsGoWhenTooManyAreKept) {
    const auto window = shownWindow();
    ASSERT_TRUE(window);
    const NativeWindow id = window->winId();
    std::vector<std::uint64_t> unpacked;
    // Four megabytes each.
    const auto stamp = [&](std::uint64_t key) {
        return desktop->stampOnWindow(
            id, {0, 0, 10, 10},
            {{key, {0, 0, 1024, 1024}, [&unpacked, key](std::uint32_t* pixels, std::size_t) {
                  unpacked.push_back(key);
                  pixels[0] = 0xff000000 | static_cast<std::uint32_t>(key);
              }}});
    };
    for (const std::uint64_t key : {1, 2, 1, 3, 1, 2})
        ASSERT_TRUE(stamp(key));
    EXPECT_EQ(unpacked, (std::vector<std::uint64_t>{1, 2, 3, 2})) << "2 made room for 3, 3 for 2";
    EXPECT_EQ(coloursOf(id, {0, 0, 1, 1}), std::vector<std::uint32_t>{2});
}

// Pictures reach the server through memory it shares, laid one after the other and laid
// from the start again once it is full: each stays whole, those in one draw among them.
TEST_F(X11DesktopSingleTest, picturesStayWholeWhenTheSharedMemoryIsFilledAgain) {
    // 400 kB each, a colour of its own in every row; three fill more than one megabyte.
    static constexpr std::uint32_t side = 320;
    const auto window = createTestWindow();
    window->setGeometry(0, 0, 3 * side, side);
    const NativeWindow id = window->winId();
    window->show();
    ASSERT_TRUE(pumpUntil([&] { return isViewable(id); }, std::chrono::seconds(20)));
    const auto stampOf = [&](std::uint64_t key, std::int32_t left) {
        return WindowStamp{
            key, {left, 0, side, side}, [key](std::uint32_t* pixels, std::size_t stride) {
                for (std::size_t y = 0; y < side; ++y)
                    for (std::size_t x = 0; x < side; ++x)
                        pixels[y * stride + x] =
                            0xff000000 | static_cast<std::uint32_t>(key << 16 | y);
            }};
    };
    const auto expectColumn = [&](std::int32_t left, std::uint64_t key, const char* when) {
        std::vector<std::uint32_t> expected;
        for (std::uint32_t y = 0; y < side; ++y)
            expected.push_back(static_cast<std::uint32_t>(key << 16 | y));
        EXPECT_EQ(coloursOf(id, {static_cast<std::int16_t>(left + 7), 0, 1, side}), expected)
            << "picture " << key << ", " << when;
    };

    ASSERT_TRUE(desktop->stampOnWindow(id, {0, 0, 3 * side, side},
                                       {stampOf(1, 0), stampOf(2, side), stampOf(3, 2 * side)}));
    for (const std::uint64_t key : {1, 2, 3})
        expectColumn(static_cast<std::int32_t>((key - 1) * side), key, "made in one draw");
    for (const std::uint64_t key : {4, 5, 6})
        ASSERT_TRUE(desktop->stampOnWindow(id, {0, 0, side, side}, {stampOf(key, 0)}));
    expectColumn(0, 6, "made alone");
    // Drawn again, by their keys only.
    ASSERT_TRUE(desktop->stampOnWindow(id, {0, 0, 3 * side, side},
                                       {stampOf(3, 0), stampOf(1, side), stampOf(5, 2 * side)}));
    expectColumn(0, 3, "drawn again");
    expectColumn(side, 1, "drawn again");
    expectColumn(2 * side, 5, "drawn again");
}

// Motion that comes while a window is drawn on still reaches the watch.
TEST_F(X11DesktopSingleTest, motionReadWhileDrawingReachesTheWatch) {
    const auto window = shownWindow();
    ASSERT_TRUE(window);
    const NativeWindow id = window->winId();
    const int descriptor = desktop->eventDescriptor();
    ASSERT_GE(descriptor, 0);
    commandOutput("xdotool mousemove 640 480");
    ASSERT_EQ(desktop->cursorPosition(), (Point{640, 480}));
    ASSERT_EQ(desktop->cursorPosition(), (Point{640, 480}));

    commandOutput("xdotool mousemove_relative 5 0");
    ASSERT_TRUE(readableWithin(descriptor, std::chrono::seconds(5)));
    const std::uint32_t pixel = 0xff204060;
    desktop->drawOnWindow(id, {0, 0, 1, 1}, &pixel, 4);
    EXPECT_TRUE(desktop->readEvents().cursorMoved);
}

TEST_F(X11DesktopSingleTest, inputPassesThroughAnEmptyInputShapeAndNothingElseChanges) {
    const auto window = createTestWindow();
    const NativeWindow id = window->winId();
    desktop->markOverlayWindow(id);
    window->show();
    // The window manager has taken the window in when its states hold still, ABOVE among them.
    std::string states;
    // Settled means two readings in a row are equal and contain ABOVE. A window that is not
    // viewable reads as empty text, which cannot settle. The last reading stays in states as the
    // reference for the comparison below.
    ASSERT_TRUE(pumpUntil(
        [&] {
            const std::string now = isViewable(id) ? wmStateOf(id) : std::string();
            const bool settled =
                now == states && now.find("_NET_WM_STATE_ABOVE") != std::string::npos;
            states = now;
            return settled;
        },
        std::chrono::seconds(20)));

    ASSERT_TRUE(desktop->setInputPassThrough(id, true));
    const auto passing = inputShapeOf(id);
    ASSERT_TRUE(passing);
    // A shape of no rectangles leaves no point of the window that takes the pointer, so clicks
    // reach what lies beneath.
    EXPECT_TRUE(passing->empty());
    EXPECT_EQ(wmStateOf(id), states) << "type and states are the window manager's business";

    ASSERT_TRUE(desktop->setInputPassThrough(id, false));
    const auto taking = inputShapeOf(id);
    ASSERT_TRUE(taking);
    // Taking input again means one rectangle as large as the window.
    ASSERT_EQ(taking->size(), 1U);
    EXPECT_EQ(taking->front().width, window->width());
    EXPECT_EQ(taking->front().height, window->height());

    EXPECT_FALSE(desktop->setInputPassThrough(0x1fffffff, true)) << "no such window";
}

TEST_F(X11DesktopSingleTest, placementFromAnotherThreadMovesAndSizesTheWindow) {
    const auto window = createTestWindow();
    const NativeWindow id = window->winId();
    desktop->markOverlayWindow(id);
    window->show();
    ASSERT_TRUE(pumpUntil([id] { return isViewable(id); }));

    // The first bounds cover the whole screen, panel included, which must not turn the window into
    // a fullscreen one; the second show that it can be made smaller and moved again.
    for (const Rect bounds : {Rect{0, 0, 1920, 1080}, Rect{150, 60, 700, 500}}) {
        SCOPED_TRACE(::testing::Message()
                     << bounds.x << "," << bounds.y << " " << bounds.width << "x" << bounds.height);
        // Joined at once, so the call comes from another thread but does not run beside this one.
        // This thread handles no Qt events meanwhile, so the placement must not wait for them.
        std::thread([&] { desktop->placeOverlay(id, bounds); }).join();
        EXPECT_TRUE(pumpUntil([&] { return rootGeometryOf(id) == bounds; }))
            << "at " << rootGeometryOf(id).x << "," << rootGeometryOf(id).y << " "
            << rootGeometryOf(id).width << "x" << rootGeometryOf(id).height;
    }
    const std::string state = wmStateOf(id);
    EXPECT_NE(state.find("_NET_WM_STATE_ABOVE"), std::string::npos) << state;
    EXPECT_NE(state.find("_NET_WM_STATE_SKIP_TASKBAR"), std::string::npos) << state;
    EXPECT_EQ(state.find("_NET_WM_STATE_FULLSCREEN"), std::string::npos) << state;
}

// Position of a window in the window manager's bottom-to-top stacking list; -1 if absent.
std::ptrdiff_t stackingIndex(NativeWindow window) {
    const std::string stacking = commandOutput("xprop -root -notype _NET_CLIENT_LIST_STACKING");
    const std::string needle = "0x" + [window] {
        std::ostringstream hex;
        hex << std::hex << window;
        return hex.str();
    }();
    std::ptrdiff_t index = 0;
    // Each "0x" starts one window id, so index counts the ids passed so far: in "# 0x1400003,
    // 0x1600007" the second window gets 1. A higher index is nearer the top.
    for (std::size_t at = stacking.find("0x"); at != std::string::npos;
         at = stacking.find("0x", at + 2), ++index) {
        // The id is cut out up to its separator and compared whole, so 0x14 does not match
        // 0x1400003. At the end of the text the rest is taken.
        const std::size_t end = stacking.find_first_of(", \n", at);
        if (stacking.substr(at, end - at) == needle) {
            return index;
        }
    }
    return -1;
}

// Whether the window manager reports the window as the active one.
bool isActiveWindow(NativeWindow window) {
    std::ostringstream hex;
    hex << "0x" << std::hex << window;
    const std::string active = commandOutput("xprop -root -notype _NET_ACTIVE_WINDOW");
    return active.find(hex.str()) != std::string::npos;
}

TEST_F(X11DesktopSingleTest, raiseBringsTheOverlayAboveALaterTopmostWindow) {
    const auto overlay = createTestWindow();
    const NativeWindow overlayId = overlay->winId();
    desktop->markOverlayWindow(overlayId);
    overlay->show();
    // Waits for the window manager's list and not just for a visible window, as the comparisons
    // below need an index for the overlay.
    ASSERT_TRUE(pumpUntil([overlayId] { return stackingIndex(overlayId) >= 0; }));
    desktop->placeOverlay(overlayId, Rect{0, 0, 1920, 1080});

    // An ordinary topmost window that takes the focus, shown after the overlay.
    const auto other = createTestWindow(Qt::WindowStaysOnTopHint);
    const NativeWindow otherId = other->winId();
    other->show();
    // An absent window has index -1, so this also waits until the other window is in the list.
    ASSERT_TRUE(pumpUntil([&] { return stackingIndex(otherId) > stackingIndex(overlayId); }));
    // The window manager raises a window again when it gives it the focus; wait for that
    // so it cannot undo the raise below on a slow machine.
    ASSERT_TRUE(pumpUntil([&] { return isActiveWindow(otherId); }));

    desktop->raiseOverlay(overlayId);
    EXPECT_TRUE(pumpUntil([&] { return stackingIndex(overlayId) > stackingIndex(otherId); }))
        << commandOutput("xprop -root _NET_CLIENT_LIST_STACKING");
}

// Position of a root child among the root's children, counted from the top; -1 if absent.
std::ptrdiff_t depthFromTop(NativeWindow window) {
    std::ostringstream hex;
    // The space after the number keeps an id from matching a longer one that starts with the same
    // digits.
    hex << "0x" << std::hex << window << " ";
    // xwininfo lists the children top to bottom, one per line.
    std::istringstream lines(commandOutput("xwininfo -root -children"));
    std::ptrdiff_t depth = 0;
    for (std::string line; std::getline(lines, line);) {
        const std::size_t id = line.find_first_not_of(' ');
        // Only the lines of children begin with an id; headings and blank lines are not counted.
        // The npos test must come first, since compare throws for a position past the end.
        if (id == std::string::npos || line.compare(id, 2, "0x") != 0) {
            continue;
        }
        if (line.compare(id, hex.str().size(), hex.str()) == 0) {
            return depth;
        }
        ++depth;
    }
    return -1;
}

// The root's child that holds a window: the window manager's frame around it.
NativeWindow frameOf(NativeWindow window) {
    // Reads the hexadecimal id that follows a label, stopping at the first character that is not
    // part of the number. Without the label it gives 0.
    const auto idAfter = [](const std::string& info, const std::string& label) -> NativeWindow {
        const std::size_t at = info.find(label);
        return at == std::string::npos ? 0
                                       : std::stoul(info.substr(at + label.size()), nullptr, 16);
    };
    // Climbs from parent to parent until the parent is the root. A window placed directly under
    // the root is its own answer; if the root is not reached within eight levels the result is 0.
    for (int level = 0; level < 8 && window != 0; ++level) {
        std::ostringstream command;
        command << "xwininfo -children -id 0x" << std::hex << window;
        const std::string info = commandOutput(command.str());
        const NativeWindow parent = idAfter(info, "Parent window id: ");
        if (parent == idAfter(info, "Root window id: ")) {
            return window;
        }
        window = parent;
    }
    return 0;
}

TEST_F(X11DesktopSingleTest, anUnmanagedOverlayIsRaisedWhenAnOrdinaryWindowCoversIt) {
    // Bypassing the window manager also keeps the overlay out of its stacking list, so this test
    // compares positions among the root's children instead of using stackingIndex.
    const auto overlay = createTestWindow(Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                                          Qt::X11BypassWindowManagerHint);
    const NativeWindow overlayId = overlay->winId();
    desktop->markOverlayWindow(overlayId);
    overlay->show();
    ASSERT_TRUE(pumpUntil([overlayId] { return isViewable(overlayId); }));
    desktop->placeOverlay(overlayId, Rect{0, 0, 1920, 1080});
    ASSERT_TRUE(pumpUntil([overlayId] {
        return rootGeometryOf(overlayId) == Rect{0, 0, 1920, 1080};
    }));
    EXPECT_NE(wmStateOf(overlayId).find("_NET_WM_STATE_SKIP_TASKBAR"), std::string::npos)
        << "an unmanaged window keeps the marks it writes itself";

    // An ordinary window takes the focus and ends up above the overlay (lowered here: the
    // window manager decides where the frames go).
    const auto other = createTestWindow(Qt::Window);
    const NativeWindow otherId = other->winId();
    other->show();
    ASSERT_TRUE(pumpUntil([&] { return isActiveWindow(otherId); }));
    // A managed window sits inside its frame and is not itself a child of the root, so the frame
    // is what can be compared with the overlay.
    const NativeWindow frame = frameOf(otherId);
    ASSERT_NE(frame, 0U);
    overlay->lower();
    // Qt may hold back the request to lower the window in its own buffer; flushing sends it to the
    // server.
    pomi::platform::testing::flushQt();
    // Depth counts from the top, so the smaller number is higher. The overlay must really be
    // covered here, or the raise below would have nothing to do.
    ASSERT_TRUE(pumpUntil([&] { return depthFromTop(frame) < depthFromTop(overlayId); }))
        << commandOutput("xwininfo -root -children");

    desktop->keepOverlayAbove(overlayId);
    EXPECT_TRUE(pumpUntil([&] { return depthFromTop(overlayId) < depthFromTop(frame); }))
        << commandOutput("xwininfo -root -children");
    EXPECT_TRUE(isActiveWindow(otherId)) << "the focus stays where it was";
}

// What the overlay's watch heard until `heard` says enough, or nothing more comes within
// the limit.
OverlayNews newsUntil(OverlayWatch& watch, const std::function<bool(const OverlayNews&)>& heard,
                      std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    OverlayNews all;
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!heard(all) && std::chrono::steady_clock::now() < end) {
        pomi::platform::testing::flushQt();
        if (!readableWithin(watch.descriptor(), std::chrono::milliseconds(100)))
            continue;
        const OverlayNews news = watch.readNews();
        all.restacked = all.restacked || news.restacked;
        all.compositorChanged = all.compositorChanged || news.compositorChanged;
        all.connectionLost = all.connectionLost || news.connectionLost;
    }
    return all;
}

// Heard at once: a window shown above the overlay, the overlay lowered, the compositor
// going. A window that only moves, or the overlay put back on top, is no news.
TEST_F(X11DesktopSingleTest, theOverlaysWatchHearsWhatCoversItAndNotWhatMoves) {
    const auto overlay = createTestWindow(Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                                          Qt::X11BypassWindowManagerHint);
    const NativeWindow overlayId = overlay->winId();
    desktop->markOverlayWindow(overlayId);
    overlay->show();
    ASSERT_TRUE(pumpUntil([overlayId] { return isViewable(overlayId); }));
    const std::unique_ptr<OverlayWatch> watch = desktop->watchOverlay(overlayId);
    ASSERT_NE(watch, nullptr);
    const auto any = [](const OverlayNews& news) {
        return news.restacked || news.compositorChanged || news.connectionLost;
    };
    // What showing and marking the overlay sent: none of it may be left for what follows.
    newsUntil(
        *watch, [](const OverlayNews&) { return false; }, std::chrono::milliseconds(500));

    const auto other = createTestWindow(Qt::Window);
    const NativeWindow otherId = other->winId();
    other->show();
    ASSERT_TRUE(pumpUntil([&] { return isViewable(otherId); }));
    EXPECT_TRUE(newsUntil(*watch, any).restacked) << "a window shown";

    const NativeWindow frame = frameOf(otherId);
    ASSERT_NE(frame, 0U);
    desktop->keepOverlayAbove(overlayId);
    ASSERT_TRUE(pumpUntil([&] { return depthFromTop(overlayId) < depthFromTop(frame); }))
        << commandOutput("xwininfo -root -children");
    newsUntil(*watch, any, std::chrono::milliseconds(500));
    // Asked of the window manager, which moves the frame.
    const Rect before = rootGeometryOf(frame);
    std::ostringstream move;
    move << "xdotool windowmove 0x" << std::hex << otherId << " " << std::dec << before.x + 200
         << " " << before.y + 100;
    commandOutput(move.str());
    ASSERT_TRUE(pumpUntil([&] { return rootGeometryOf(frame).x != before.x; }));
    EXPECT_FALSE(newsUntil(*watch, any, std::chrono::milliseconds(500)).restacked)
        << "a window moved beneath the overlay";

    overlay->lower();
    pomi::platform::testing::flushQt();
    EXPECT_TRUE(newsUntil(*watch, any).restacked) << "the overlay lowered";

    commandOutput(std::string("bash ") + POMI_SOURCE_DIR +
                  "/scripts/headless-desktop.sh compositor \"$HOME/../desktop\" stop");
    EXPECT_TRUE(newsUntil(*watch, any).compositorChanged) << "the compositor stopped";
    EXPECT_FALSE(desktop->compositing());
}

}  // namespace
}  // namespace pomi::platform::x11
