#pragma once

#include <QObject>
#include <QPointer>
#include <QRegion>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "platform/Desktop.h"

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
    // `corner` (the image may have more pixels per point, see QImage::devicePixelRatio).
    // Only what the widgets draw is painted: the image is cleared beforehand.
    // Answers the part of the window painted on, empty for none.
    QRect render(QImage& image, const QPoint& corner, const QRect& area);

    // Paints `area` of the widget into an image as render() does, in the widget's own
    // coordinates; false when it cannot, and nothing was painted.
    using StraightPainter =
        std::function<bool(QImage& image, const QPoint& corner, const QRect& area)>;
    // Lists the pictures that make up `area` of the widget, in the widget's own coordinates;
    // false when it cannot.
    using StraightStamper =
        std::function<bool(const QRect& area, std::vector<platform::WindowStamp>& stamps)>;
    // While `widget` is all of the window that shows, render() asks `painter` first, and
    // stamp() asks `stamper`: Qt's widget painting is most of what a small repaint costs.
    void paintStraight(QWidget& widget, StraightPainter painter, StraightStamper stamper = {});
    // The pictures that make up `area` of the window, in the window's coordinates, while
    // the widget given to paintStraight is all that shows; false, and render() must paint,
    // otherwise.
    bool stamp(const QRect& area, std::vector<platform::WindowStamp>& stamps);

    // Tells `rect` of `widget` (in its own coordinates) at once, as its repaint() would but
    // without Qt's repaint machinery, which costs a widget that changes at every frame more
    // than its painting does. Nothing while the widget is hidden.
    void changedNow(const QWidget& widget, const QRect& rect);

    // The window's shape, to which render() clips; empty: none, all of the window. It is the
    // window's mask until one is given here, for a window that never shows itself: Qt would
    // hand each new mask to the window's own surface.
    void setShape(const QRegion& shape) { m_shape = shape; }
    QRegion shape() const { return m_shape ? *m_shape : m_window.mask(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QObject& object);
    void followGeometry(QWidget& widget, const QEvent& event);
    bool takeUpdate(QWidget& widget);
    void takeExposure(QEvent& event);
    void changed(const QRegion& region);
    void tell();
    bool straightShowsAlone();
    bool showsOnly(const QWidget& widget) const;
    static bool nothingElseShows(const QObject& parent, const QWidget& widget);

    QWidget& m_window;
    ChangeListener m_onChanged;
    QRegion m_changed;
    bool m_tellPending = false;
    bool m_rendering = false;
    QPointer<QWidget> m_straightWidget;
    std::optional<bool> m_straightAlone;  // whether m_straightWidget is all that shows
    StraightPainter m_straightPainter;
    StraightStamper m_straightStamper;
    std::optional<QRegion> m_shape;
};

}  // namespace pomi::app
