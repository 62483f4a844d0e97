#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <vector>

#include "EventLoop.h"
#include "app/utils/OverlaySurfacePresenter.h"
#include "platform/fake/FakeOverlaySurface.h"

namespace pomi::test {
namespace {

using platform::OverlayPointerEvent;
using platform::Point;
using platform::Rect;

// Opaque red as 0xAARRGGBB, the colour Square paints with. A pixel of 0 is fully transparent.
constexpr std::uint32_t kRed = 0xffff0000;

// A pet stand-in: a red square that the window is shaped to (given to the window's paint
// capture, as the overlay's view gives it), and the mouse events it hears.
class Square final : public QWidget {
public:
    explicit Square(QWidget* window) : QWidget(window) { setGeometry(window->rect()); }

    void moveTo(const QRect& square) {
        const QRect before = m_square;
        m_square = square;
        window()->findChild<app::PaintCapture*>()->setShape(QRegion(square));
        update(before.united(square));
    }

    struct Heard {
        QEvent::Type type;
        QPoint at;
        Qt::MouseButtons buttons;
    };
    std::vector<Heard> heard;

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.fillRect(m_square, QColor(255, 0, 0));
    }
    void mousePressEvent(QMouseEvent* event) override { hear(event); }
    void mouseMoveEvent(QMouseEvent* event) override { hear(event); }
    void mouseReleaseEvent(QMouseEvent* event) override { hear(event); }

private:
    void hear(QMouseEvent* event) {
        // Positions are in the widget's own coordinates. The square widget fills the window from
        // its corner, so they equal the window's.
        heard.push_back({event->type(), event->position().toPoint(), event->buttons()});
    }
    QRect m_square;
};

// The overlay window as the host makes it for a drawn surface, at (-100, 0) of the
// Desktop: a surface's coordinates are the Desktop's, the window's its own.
class OverlaySurfacePresenterTest : public ::testing::Test {
protected:
    OverlaySurfacePresenterTest() {
        window.setAttribute(Qt::WA_DontShowOnScreen);
        window.setAttribute(Qt::WA_TranslucentBackground);
        window.setGeometry(-100, 0, 400, 300);
        square = new Square(&window);
        new app::OverlaySurfacePresenter(window, surface);
        window.show();
        square->moveTo(QRect(150, 100, 20, 20));
        pumpPending();
    }

    std::uint32_t shownAt(int windowX, int windowY) const {
        // Window x becomes Desktop x by taking off 100, so 155 is read at 55; y is the same in
        // both.
        return surface.pixelAt(Point{windowX - 100, windowY});
    }

    // Declared before the window, so it is destroyed after it: the presenter works with both, and
    // the surface must still exist while the window goes.
    platform::FakeOverlaySurface surface{Rect{-100, 0, 400, 300}};
    QWidget window;
    Square* square = nullptr;
};

TEST_F(OverlaySurfacePresenterTest, TheSurfaceShowsWhatTheWindowPaintsWhereItPaintsIt) {
    EXPECT_TRUE(surface.visible());
    // The square spans x 150 to 169 and y 100 to 119, so the four points lie just inside and just
    // outside its edges.
    EXPECT_EQ(shownAt(150, 100), kRed);
    EXPECT_EQ(shownAt(169, 119), kRed);
    EXPECT_EQ(shownAt(149, 100), 0u);
    EXPECT_EQ(shownAt(170, 119), 0u);
}

TEST_F(OverlaySurfacePresenterTest, WhatMovedAwayLeavesNothingBehind) {
    square->moveTo(QRect(300, 250, 20, 20));
    pumpPending();
    EXPECT_EQ(shownAt(155, 105), 0u);
    EXPECT_EQ(shownAt(305, 255), kRed);
    // The surface clears only what the painter said it drew on.
    EXPECT_EQ(surface.strayPixels(), 0);
}

TEST_F(OverlaySurfacePresenterTest,
       PointerReachesTheOverlayOverTheShapeOnlyUnlessAWidgetHoldsTheMouse) {
    square->moveTo(QRect(10, 10, 20, 20));
    pumpPending();
    ASSERT_TRUE(surface.inputRegion().has_value());
    // The mask at window x = 10 lies at 10 - 100 = -90 on the Desktop.
    EXPECT_EQ(*surface.inputRegion(), (std::vector<Rect>{{-90, 10, 20, 20}}));

    square->grabMouse();
    // With the mouse grabbed, a drag may leave the shape, so the region is lifted: no value means
    // input is not limited to a part of the surface.
    surface.sendPointer({OverlayPointerEvent::Kind::Motion, Point{0, 0}, 0});
    EXPECT_FALSE(surface.inputRegion().has_value());
    square->releaseMouse();
}

// While the pets may not be touched, every click reaches the windows beneath: the region
// is empty, whatever the shape, and follows the shape again once touching is back.
TEST_F(OverlaySurfacePresenterTest, APetThatTakesNoPointerLeavesTheInputRegionEmpty) {
    square->moveTo(QRect(10, 10, 20, 20));
    pumpPending();
    window.setProperty(app::kTakesNoPointerProperty, true);
    ASSERT_TRUE(surface.inputRegion().has_value());
    EXPECT_TRUE(surface.inputRegion()->empty());
    square->moveTo(QRect(30, 10, 20, 20));
    pumpPending();
    EXPECT_TRUE(surface.inputRegion()->empty()) << "a pet that moved takes no pointer either";

    window.setProperty(app::kTakesNoPointerProperty, false);
    ASSERT_TRUE(surface.inputRegion().has_value());
    EXPECT_EQ(*surface.inputRegion(), (std::vector<Rect>{{-70, 10, 20, 20}}));
}

TEST_F(OverlaySurfacePresenterTest, ThePointerReachesTheWidgetBeneathItAsQtsOwnEvents) {
    // Pressed on the square, then carried outside it and let go: the square hears it all.
    surface.sendPointer({OverlayPointerEvent::Kind::Press, Point{55, 105}, 1});
    // This event names no button, yet the square must still see the left one held, so the state
    // has to be carried over from the press. The point (-90, 5) is (10, 5) in the window, outside
    // the square's mask.
    surface.sendPointer({OverlayPointerEvent::Kind::Motion, Point{-90, 5}, 0});
    surface.sendPointer({OverlayPointerEvent::Kind::Release, Point{-90, 5}, 1});
    ASSERT_EQ(square->heard.size(), 3u);
    EXPECT_EQ(square->heard[0].type, QEvent::MouseButtonPress);
    EXPECT_EQ(square->heard[0].at, QPoint(155, 105));
    EXPECT_EQ(square->heard[0].buttons, Qt::LeftButton);
    EXPECT_EQ(square->heard[1].type, QEvent::MouseMove);
    EXPECT_EQ(square->heard[1].at, QPoint(10, 5));
    EXPECT_EQ(square->heard[1].buttons, Qt::LeftButton);
    EXPECT_EQ(square->heard[2].type, QEvent::MouseButtonRelease);
    // Qt leaves the released button out of buttons(), so nothing is held any more.
    EXPECT_EQ(square->heard[2].buttons, Qt::NoButton);
}

TEST_F(OverlaySurfacePresenterTest, AHiddenWindowShowsNothing) {
    window.hide();
    pumpPending();
    EXPECT_FALSE(surface.visible());
    EXPECT_EQ(shownAt(155, 105), 0u);
}

}  // namespace
}  // namespace pomi::test
