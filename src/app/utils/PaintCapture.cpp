#include "app/utils/PaintCapture.h"

#include <QtWidgets/private/qwidget_p.h>
#include <QChildEvent>
#include <QCoreApplication>
#include <QExposeEvent>
#include <QGraphicsEffect>
#include <QImage>
#include <QMoveEvent>
#include <QPaintEvent>
#include <QResizeEvent>
#include <QWindow>
#include <algorithm>
#include <utility>

namespace pomi::app {

PaintCapture::PaintCapture(QWidget& window, ChangeListener onChanged)
    : QObject(&window), m_window(window), m_onChanged(std::move(onChanged)) {
    // Painted "on screen", Qt keeps what each widget's updates touched on the widget and
    // asks for it with an update request, which is answered here instead; nothing is ever
    // painted but through render().
    m_window.setAttribute(Qt::WA_PaintOnScreen);
    m_window.winId();
    m_window.windowHandle()->installEventFilter(this);
    watch(m_window);
    if (m_window.isVisible())
        changed(m_window.rect());
}

// Every widget of the window, now and later.
void PaintCapture::watch(QObject& object) {
    object.installEventFilter(this);
    // Painted on screen, every widget would fill itself with its background colour first,
    // where before only those asking for it did.
    auto& widget = static_cast<QWidget&>(object);
    if (!widget.autoFillBackground() && !widget.testAttribute(Qt::WA_StyledBackground))
        widget.setAttribute(Qt::WA_NoSystemBackground);
    if (object.parent() == &m_window) {
        // Qt gives the children of a window painted on screen native windows of their own,
        // which would cover what is drawn on the window; one not yet made stays without.
        // Taking the mark away would mark every sibling again, unless siblings are spared.
        if (widget.internalWinId() == 0) {
            const bool sparing =
                QCoreApplication::testAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
            QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings, true);
            widget.setAttribute(Qt::WA_NativeWindow, false);
            QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings, sparing);
        }
    }
    for (QObject* child : object.children()) {
        if (child->isWidgetType())
            watch(*child);
    }
}

bool PaintCapture::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window.windowHandle()) {
        if (event->type() != QEvent::Expose)
            return false;
        takeExposure(*event);
        return true;
    }
    switch (event->type()) {
        case QEvent::ChildAdded: {
            QObject* child = static_cast<QChildEvent*>(event)->child();
            if (child->isWidgetType())
                watch(*child);
            m_straightAlone.reset();
            break;
        }
        case QEvent::ChildRemoved:
        case QEvent::ParentChange:
            m_straightAlone.reset();
            break;
        case QEvent::UpdateRequest:
            return takeUpdate(*static_cast<QWidget*>(watched));
        case QEvent::Paint:
            // Only render() paints; anything else that gets here is drawn with the rest.
            if (m_rendering)
                break;
            changed(static_cast<QPaintEvent*>(event)->region().translated(
                static_cast<QWidget*>(watched)->mapTo(&m_window, QPoint(0, 0))));
            return true;
        case QEvent::Show:
        case QEvent::Hide:
            m_straightAlone.reset();
            [[fallthrough]];
        case QEvent::Move:
        case QEvent::Resize:
            followGeometry(*static_cast<QWidget*>(watched), *event);
            break;
        default:
            break;
    }
    return false;
}

// Qt forgets what a widget painted on screen covered when it hides, and covers only its
// own rectangle when it shows, not what its effect (the menu's shadow) draws around it.
void PaintCapture::followGeometry(QWidget& widget, const QEvent& event) {
    if (&widget == &m_window) {
        if (event.type() != QEvent::Hide)
            changed(m_window.rect());
        return;
    }
    QWidget* parent = widget.parentWidget();
    if (parent == nullptr)
        return;
    const auto covered = [&](const QRect& geometry) {
        const QRect drawn = widget.graphicsEffect() != nullptr
                                ? widget.graphicsEffect()->boundingRectFor(geometry).toAlignedRect()
                                : geometry;
        return QRect(parent->mapTo(&m_window, drawn.topLeft()), drawn.size());
    };
    QRect before = widget.geometry();
    if (event.type() == QEvent::Move)
        before.moveTopLeft(static_cast<const QMoveEvent&>(event).oldPos());
    else if (event.type() == QEvent::Resize)
        before.setSize(static_cast<const QResizeEvent&>(event).oldSize());
    changed(QRegion(covered(before)) + covered(widget.geometry()));
}

bool PaintCapture::takeUpdate(QWidget& widget) {
    QWidgetPrivate* state = QWidgetPrivate::get(&widget);
    if (!state->shouldPaintOnScreen())
        return false;
    m_changed +=
        std::exchange(state->dirty, QRegion()).translated(widget.mapTo(&m_window, QPoint(0, 0)));
    // Update requests come once the turn's other events are done: what they and the turn's
    // other changes touched is told now, not a turn later.
    tell();
    return true;
}

// What Qt's own handling of an exposure does, but for painting the widgets at once.
void PaintCapture::takeExposure(QEvent& event) {
    if (m_window.testAttribute(Qt::WA_DontShowOnScreen))
        return;  // Qt pretends such a window is shown, and nothing of it is exposed
    const bool exposed = m_window.windowHandle()->isExposed();
    m_window.setAttribute(Qt::WA_Mapped, exposed);
    if (!exposed)
        return;
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    // The region the window system lost; Qt means its own windows to learn it through
    // the paint that follows, which is what is taken over here.
    changed(static_cast<QExposeEvent&>(event).region());
    QT_WARNING_POP
}

// Told once the events of this turn are done, with everything they changed at once.
void PaintCapture::changed(const QRegion& region) {
    m_changed += region;
    if (m_tellPending)
        return;
    m_tellPending = true;
    QMetaObject::invokeMethod(
        this, [this] { tell(); }, Qt::QueuedConnection);
}

void PaintCapture::changedNow(const QWidget& widget, const QRect& rect) {
    if (!widget.isVisible())
        return;
    m_changed += rect.translated(widget.mapTo(&m_window, QPoint(0, 0)));
    tell();
}

void PaintCapture::tell() {
    m_tellPending = false;
    const QRegion region = std::exchange(m_changed, QRegion());
    if (!region.isEmpty() && m_window.isVisible())
        m_onChanged(region);
}

QRect PaintCapture::render(QImage& image, const QPoint& corner, const QRect& area) {
    // Qt renders a shaped window within its shape only, and puts the corner of what it
    // renders at the offset given.
    QRegion source(area);
    if (const QRegion windowShape = shape(); !windowShape.isEmpty())
        source &= windowShape;
    if (source.isEmpty())
        return {};
    const QRect bounds = source.boundingRect();
    if (image.devicePixelRatio() == 1 && straightShowsAlone()) {
        // Painted outside the shape too, where nothing of it shows.
        const QPoint offset = m_straightWidget->mapTo(&m_window, QPoint(0, 0));
        if (m_straightPainter(image, corner - offset, bounds.translated(-offset)))
            return bounds;
    }
    m_rendering = true;
    m_window.render(&image, bounds.topLeft() - corner, source, QWidget::DrawChildren);
    m_rendering = false;
    return bounds;
}

void PaintCapture::paintStraight(QWidget& widget, StraightPainter painter,
                                 StraightStamper stamper) {
    m_straightWidget = &widget;
    m_straightAlone.reset();
    m_straightPainter = std::move(painter);
    m_straightStamper = std::move(stamper);
}

bool PaintCapture::stamp(const QRect& area, std::vector<platform::WindowStamp>& stamps) {
    if (!m_straightStamper || !straightShowsAlone())
        return false;
    const QPoint offset = m_straightWidget->mapTo(&m_window, QPoint(0, 0));
    if (!m_straightStamper(area.translated(-offset), stamps))
        return false;
    for (platform::WindowStamp& stamp : stamps) {
        stamp.rect.x += offset.x();
        stamp.rect.y += offset.y();
    }
    return true;
}

// Asked at every repaint, and known until a widget of the window shows, hides, comes or goes.
bool PaintCapture::straightShowsAlone() {
    if (!m_straightWidget)
        return false;
    if (!m_straightAlone)
        m_straightAlone = showsOnly(*m_straightWidget);
    return *m_straightAlone;
}

// The widget shows, and nothing else of the window does but the widgets it lies in.
bool PaintCapture::showsOnly(const QWidget& widget) const {
    return widget.isVisible() && widget.window() == &m_window && nothingElseShows(m_window, widget);
}

// Walks the widgets where they are, without a list of them.
bool PaintCapture::nothingElseShows(const QObject& parent, const QWidget& widget) {
    return std::all_of(parent.children().begin(), parent.children().end(), [&](QObject* child) {
        if (!child->isWidgetType())
            return true;
        const auto* other = static_cast<const QWidget*>(child);
        if (!other->isVisible())
            return true;
        // On the way down to the widget and within it (its menu, say), nothing else may show.
        return (other == &widget || other->isAncestorOf(&widget)) &&
               nothingElseShows(*other, widget);
    });
}

}  // namespace pomi::app
