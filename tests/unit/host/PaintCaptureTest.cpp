/*
 * Places a capture on a widget window and checks both of its directions: regions that Qt wants
 * repainted are reported through a callback instead of being painted, and pixels appear only when
 * render is called. The fixture nests a counting red widget two levels deep, so that a missed
 * translation between widget and window coordinates shows. Qt's own updates are reported once the
 * event loop is pumped, so the tests change a widget, pump, then read the collected regions. A
 * widget can also register callbacks that draw or stamp it directly, with ordinary Qt painting as
 * the fallback.
 */
#include <gtest/gtest.h>

#include <QGraphicsDropShadowEffect>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <utility>
#include <vector>

#include "EventLoop.h"
#include "app/utils/PaintCapture.h"

namespace pomi::test {
namespace {

// Fills itself red, and counts the paints that Qt asked of it on its own.
class RedPatch final : public QWidget {
public:
    explicit RedPatch(QWidget* parent) : QWidget(parent) {}
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        ++paints;
        QPainter(this).fillRect(rect(), QColor(255, 0, 0));
    }
};

// A translucent window of 300 x 200 with a 40 x 30 patch at (100, 50) inside a child at
// (10, 20): what is told arrives in the window's coordinates.
class PaintCaptureTest : public ::testing::Test {
protected:
    PaintCaptureTest() {
        window.setAttribute(Qt::WA_DontShowOnScreen);
        window.setAttribute(Qt::WA_TranslucentBackground);
        window.setGeometry(0, 0, 300, 200);
        capture = new app::PaintCapture(window,
                                        [this](const QRegion& region) { told.push_back(region); });
        auto* holder = new QWidget(&window);
        holder->setGeometry(10, 20, 280, 170);
        patch = new RedPatch(holder);
        patch->setGeometry(90, 30, 40, 30);
        window.show();
        pumpPending();
        // Showing the window may report regions of its own; dropping them lets each test start
        // from an empty list.
        told.clear();
    }

    // Joins the reports into one region, for tests that care about which area was covered and not
    // about how many calls it took.
    QRegion toldAll() const {
        QRegion all;
        for (const QRegion& region : told)
            all += region;
        return all;
    }

    QWidget window;
    app::PaintCapture* capture = nullptr;
    RedPatch* patch = nullptr;
    std::vector<QRegion> told;
};

TEST_F(PaintCaptureTest, UpdatesOfOneTurnAreToldOnceInTheWindowsCoordinates) {
    patch->update(0, 0, 5, 5);
    patch->update(30, 20, 10, 10);
    pumpPending();
    ASSERT_EQ(told.size(), 1U);
    // The patch begins at 10 + 90 = 100 across and 20 + 30 = 50 down, so its (30, 20) is the
    // window's (130, 70). The comparison is exact: the gap between the two rectangles must not be
    // reported.
    EXPECT_EQ(told[0], QRegion(100, 50, 5, 5) + QRegion(130, 70, 10, 10));
    EXPECT_EQ(patch->paints, 0) << "nothing is painted but on request";
}

// A change told straight away, without Qt's update request and before this turn ends.
TEST_F(PaintCaptureTest, AChangeToldNowArrivesAtOnceInTheWindowsCoordinates) {
    capture->changedNow(*patch, QRect(2, 3, 5, 5));
    ASSERT_EQ(told.size(), 1U);
    EXPECT_EQ(told[0], QRegion(102, 53, 5, 5));

    patch->hide();
    pumpPending();
    // Hiding the patch can itself report the place it uncovers. That is cleared first, so a region
    // found below could only come from changedNow.
    told.clear();
    capture->changedNow(*patch, QRect(2, 3, 5, 5));
    pumpPending();
    EXPECT_TRUE(told.empty()) << "a hidden widget paints nothing";
    EXPECT_EQ(patch->paints, 0);
}

TEST_F(PaintCaptureTest, RenderPaintsTheWidgetsWithinTheAreaOnly) {
    QImage image(60, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // The image covers the window from (90, 40); the area stops at x = 120.
    capture->render(image, QPoint(90, 40), QRect(90, 40, 30, 40));
    EXPECT_EQ(image.pixel(10, 10), qRgb(255, 0, 0)) << "the patch's corner";
    // The patch covers window x 100 to 139 and y 50 to 79. Seen from (90, 40) and cut at x = 120,
    // that leaves image columns 10 to 29 and rows 10 to 39, so this is the last red pixel.
    EXPECT_EQ(image.pixel(29, 39), qRgb(255, 0, 0));
    EXPECT_EQ(qAlpha(image.pixel(9, 9)), 0) << "beside the patch";
    // This pixel is the window's (120, 50), which lies on the patch, so only the area's limit
    // keeps it transparent.
    EXPECT_EQ(qAlpha(image.pixel(30, 10)), 0) << "outside the area";
    EXPECT_GT(patch->paints, 0);
}

// Asked in the widget's own coordinates while it is all that shows; Qt paints it when it
// declines, or when anything else shows.
TEST_F(PaintCaptureTest, AStraightPainterAndStamperAreAskedWhileTheirWidgetIsAllThatShows) {
    std::vector<std::pair<QPoint, QRect>> asked;
    std::vector<QRect> stampsAskedFor;
    // Decides whether both callbacks accept or decline; they record the request either way, so
    // being asked and being used can be checked apart.
    bool paints = true;
    capture->paintStraight(
        *patch,
        [&](QImage& image, const QPoint& corner, const QRect& area) {
            asked.emplace_back(corner, area);
            // Taking the corner away turns the patch's coordinates into the image's: (-10, -10,
            // 30, 40) minus (-10, -10) is (0, 0, 30, 40). Green tells this painter's work from the
            // red of paintEvent.
            if (paints)
                QPainter(&image).fillRect(area.translated(-corner), QColor(0, 255, 0));
            return paints;
        },
        [&](const QRect& area, std::vector<platform::WindowStamp>& stamps) {
            stampsAskedFor.push_back(area);
            stamps.assign(1, {7, {2, 3, 4, 5}, {}});
            return paints;
        });
    std::vector<platform::WindowStamp> stamps;
    QImage image(60, 40, QImage::Format_ARGB32_Premultiplied);
    const auto renderFrom = [&] {
        image.fill(Qt::transparent);
        capture->render(image, QPoint(90, 40), QRect(90, 40, 30, 40));
    };

    renderFrom();
    ASSERT_EQ(asked.size(), 1U);
    EXPECT_EQ(asked[0].first, QPoint(-10, -10)) << "the image's corner, from the patch's";
    EXPECT_EQ(asked[0].second, QRect(-10, -10, 30, 40));
    EXPECT_EQ(image.pixel(10, 10), qRgb(0, 255, 0));
    EXPECT_EQ(patch->paints, 0);
    ASSERT_TRUE(capture->stamp(QRect(90, 40, 30, 40), stamps));
    EXPECT_EQ(stampsAskedFor, std::vector<QRect>{QRect(-10, -10, 30, 40)});
    ASSERT_EQ(stamps.size(), 1U);
    EXPECT_EQ(stamps[0].rect, (platform::Rect{102, 53, 4, 5})) << "in the window's coordinates";

    paints = false;
    renderFrom();
    // The count rises although the callback declines: it is asked first, and only its answer sends
    // the work back to Qt.
    EXPECT_EQ(asked.size(), 2U);
    EXPECT_EQ(image.pixel(10, 10), qRgb(255, 0, 0)) << "declined: Qt painted the patch";
    EXPECT_FALSE(capture->stamp(QRect(90, 40, 30, 40), stamps));

    paints = true;
    auto* inside = new QWidget(patch);
    inside->setGeometry(0, 0, 5, 5);
    inside->show();
    renderFrom();
    EXPECT_EQ(asked.size(), 2U) << "not asked while a widget within it shows";
    delete inside;
    renderFrom();
    EXPECT_EQ(asked.size(), 3U) << "asked again once that widget has gone";

    auto* sibling = new QWidget(&window);
    sibling->setGeometry(0, 0, 5, 5);
    sibling->show();
    renderFrom();
    EXPECT_EQ(asked.size(), 3U) << "not asked while another widget shows";
    EXPECT_EQ(image.pixel(10, 10), qRgb(255, 0, 0));
    EXPECT_FALSE(capture->stamp(QRect(90, 40, 30, 40), stamps));
    // The two requests are the accepted one and the declined one; with the sibling showing, stamp
    // fails without reaching the callback.
    EXPECT_EQ(stampsAskedFor.size(), 2U);
    sibling->hide();
    EXPECT_TRUE(capture->stamp(QRect(90, 40, 30, 40), stamps)) << "asked again once it hides";
}

TEST_F(PaintCaptureTest, AWidgetThatHidesOrMovesHasWhereItWasDrawnAgain) {
    auto* shadow = new QGraphicsDropShadowEffect(patch);
    shadow->setBlurRadius(10);
    shadow->setOffset(0, 4);
    patch->setGraphicsEffect(shadow);
    // Setting the effect may cause updates too; they are pumped out and cleared so that only the
    // move is measured.
    pumpPending();
    told.clear();

    patch->move(150, 30);
    pumpPending();
    EXPECT_TRUE(toldAll().contains(QRect(100, 50, 40, 30))) << "where it was";
    EXPECT_TRUE(toldAll().contains(QRect(160, 50, 40, 30))) << "where it is";

    told.clear();
    patch->hide();
    pumpPending();
    // Blur 10 and offset 4 stretch the effect around the patch at (160, 50) to (150, 44, 60, 50).
    // The rectangle checked lies within that but reaches beyond the patch, so reporting the bare
    // widget would not be enough.
    EXPECT_TRUE(toldAll().contains(QRect(155, 45, 50, 40))) << "its shadow with it";
}

}  // namespace
}  // namespace pomi::test
