#pragma once

#include <QObject>
#include <QPointer>
#include <QRegion>
#include <QWidget>
#include <functional>

namespace pomi::app {

// Takes over the painting of a window that Pomi puts on the screen itself. Qt then keeps no
// buffer of the window, which for the overlay would be an image the size of the whole
// desktop: what the widgets' updates and the window system's exposures ask to be painted
// is told once a turn of the event loop is done (with each widget's update request), and
// `render` paints any part on request.
class PaintCapture final : public QObject {
    Q_OBJECT

public:
    // Told the region to draw again, in the window's coordinates.
    using ChangeListener = std::function<void(const QRegion& changed)>;

    // Creates the window's native window if it has none yet.
    PaintCapture(QWidget& window, ChangeListener onChanged);

    // Paints the window's `area` into `image`, whose top-left pixel is the window's point
    // `corner`. Only what the widgets draw is painted: the image is cleared beforehand.
    void render(QImage& image, const QPoint& corner, const QRect& area);

    // Paints `area` of the widget into an image as render() does, in the widget's own
    // coordinates; false when it cannot, and nothing was painted.
    using StraightPainter =
        std::function<bool(QImage& image, const QPoint& corner, const QRect& area)>;
    // While `widget` is all of the window that shows, render() asks `painter` first:
    // Qt's widget painting is most of what a small repaint costs.
    void paintStraight(QWidget& widget, StraightPainter painter);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QObject& object);
    void followGeometry(QWidget& widget, const QEvent& event);
    bool takeUpdate(QWidget& widget);
    void takeExposure(QEvent& event);
    void changed(const QRegion& region);
    void tell();
    bool showsOnly(const QWidget& widget) const;
    static bool nothingElseShows(const QObject& parent, const QWidget& widget);

    QWidget& m_window;
    ChangeListener m_onChanged;
    QRegion m_changed;
    bool m_tellPending = false;
    bool m_rendering = false;
    QPointer<QWidget> m_straightWidget;
    StraightPainter m_straightPainter;
};

}  // namespace pomi::app
