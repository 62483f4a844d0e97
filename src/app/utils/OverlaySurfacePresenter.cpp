#include "app/utils/OverlaySurfacePresenter.h"

#include <QCoreApplication>
#include <QDynamicPropertyChangeEvent>
#include <QImage>
#include <QMouseEvent>
#include <QWindow>
#include <algorithm>
#include <optional>
#include <vector>

namespace pomi::app {

namespace {

platform::Rect toRect(const QRect& rect) {
    return {rect.x(), rect.y(), static_cast<std::uint32_t>(rect.width()),
            static_cast<std::uint32_t>(rect.height())};
}

Qt::MouseButton buttonOf(int number) {
    switch (number) {
        case 1:
            return Qt::LeftButton;
        case 2:
            return Qt::MiddleButton;
        case 3:
            return Qt::RightButton;
        default:
            return Qt::NoButton;
    }
}

// The bounding boxes of the region's parts that lie apart: one for each pet and one for
// the menu, where the region's own rectangles are a few for each row of pixels.
std::vector<QRect> clusters(const QRegion& region) {
    std::vector<QRect> boxes;
    for (const QRect& rect : region) {
        QRect box = rect;
        // A box that grows may now reach others: they merge until none touches it.
        for (auto it = boxes.begin(); it != boxes.end();) {
            if (it->adjusted(-1, -1, 1, 1).intersects(box)) {
                box = box.united(*it);
                it = boxes.erase(it);
                it = boxes.begin();
            } else {
                ++it;
            }
        }
        boxes.push_back(box);
    }
    return boxes;
}

}  // namespace

OverlaySurfacePresenter::OverlaySurfacePresenter(QWidget& window, platform::OverlaySurface& surface)
    : QObject(&window),
      m_window(window),
      m_surface(surface),
      m_capture(new PaintCapture(window, [this](const QRegion& /*changed*/) { present(); })) {
    // Shaped to its pets, it shows nothing until they come (no shape would be all of it, and
    // showing all of it takes memory the size of every output).
    m_capture->setShape(QRegion(-1, -1, 1, 1));
    m_window.installEventFilter(this);
    m_surface.setPainter([this](const platform::OverlayPixels& pixels) { return paint(pixels); });
    m_surface.setPointerListener(
        [this](const platform::OverlayPointerEvent& event) { deliver(event); });
    if (m_window.isVisible())
        m_surface.setVisible(true);
}

OverlaySurfacePresenter::~OverlaySurfacePresenter() {
    m_surface.setVisible(false);
    m_surface.setPainter(nullptr);
    m_surface.setPointerListener(nullptr);
}

bool OverlaySurfacePresenter::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_window && event->type() == QEvent::Show)
        m_surface.setVisible(true);
    else if (watched == &m_window && event->type() == QEvent::Hide)
        m_surface.setVisible(false);
    else if (watched == &m_window && event->type() == QEvent::DynamicPropertyChange &&
             static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() ==
                 kTakesNoPointerProperty)
        followInputShape();
    return false;
}

// What is rendered of a shaped window is clipped to its shape: the surface shows the
// boxes round its parts, drawn anew, and nothing elsewhere.
void OverlaySurfacePresenter::present() {
    // No shape at all is the whole window.
    const QRegion windowShape = m_capture->shape();
    const QRegion shape = windowShape.isEmpty() ? QRegion(m_window.rect()) : windowShape;
    m_shownBoxes.clear();
    for (const QRect& box : clusters(shape))
        m_shownBoxes.push_back(toRect(box.translated(origin())));
    m_surface.present(m_shownBoxes);
    followInputShape();
}

platform::Rect OverlaySurfacePresenter::paint(const platform::OverlayPixels& pixels) {
    const QRect area(pixels.area.x, pixels.area.y, static_cast<int>(pixels.area.width),
                     static_cast<int>(pixels.area.height));
    const QRect clip(pixels.clip.x, pixels.clip.y, static_cast<int>(pixels.clip.width),
                     static_cast<int>(pixels.clip.height));
    QImage image(reinterpret_cast<uchar*>(pixels.pixels), area.width(), area.height(),
                 pixels.stride, QImage::Format_ARGB32_Premultiplied);
    const QRect drawn =
        m_capture->render(image, area.topLeft() - origin(), clip.translated(-origin()));
    return drawn.isEmpty() ? platform::Rect{} : toRect(drawn.translated(origin()));
}

// The surface takes the pointer over the boxes round the window's shape (the pets' opaque
// pixels and their menu); a widget that holds the mouse (the open menu) must hear of a
// click anywhere, to close.
// Asked after every pointer event: the boxes are worked out again only when the shape or
// the mouse's holder changed.
void OverlaySurfacePresenter::followInputShape() {
    const QRegion shape = m_capture->shape();
    const bool nowhere = m_window.property(kTakesNoPointerProperty).toBool();
    const bool everywhere = !nowhere && (QWidget::mouseGrabber() != nullptr || shape.isEmpty());
    const QPoint corner = origin();
    if (m_inputFollowed && nowhere == m_inputNowhere && everywhere == m_inputEverywhere &&
        (nowhere || everywhere || (shape == m_inputShape && corner == m_inputOrigin))) {
        return;
    }
    m_inputFollowed = true;
    m_inputNowhere = nowhere;
    m_inputEverywhere = everywhere;
    m_inputShape = shape;
    m_inputOrigin = corner;
    if (nowhere) {
        m_surface.setInputRegion(std::vector<platform::Rect>{});
        return;
    }
    if (everywhere) {
        m_surface.setInputRegion(std::nullopt);
        return;
    }
    std::vector<platform::Rect> region;
    for (const QRect& box : clusters(shape))
        region.push_back(toRect(box.translated(corner)));
    m_surface.setInputRegion(region);
}

void OverlaySurfacePresenter::deliver(const platform::OverlayPointerEvent& event) {
    QWindow* handle = m_window.windowHandle();
    if (handle == nullptr) {
        return;
    }
    if (event.kind == platform::OverlayPointerEvent::Kind::Leave) {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(handle, &leave);
        return;
    }
    const QPointF global(event.position.x, event.position.y);
    const QPointF local = global - QPointF(origin());
    QEvent::Type type = QEvent::MouseMove;
    Qt::MouseButton button = Qt::NoButton;
    if (event.kind == platform::OverlayPointerEvent::Kind::Press) {
        type = QEvent::MouseButtonPress;
        button = buttonOf(event.button);
        m_buttons |= button;
    } else if (event.kind == platform::OverlayPointerEvent::Kind::Release) {
        type = QEvent::MouseButtonRelease;
        button = buttonOf(event.button);
        m_buttons &= ~button;
    }
    QMouseEvent mouse(type, local, local, global, button, m_buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &mouse);
    // A press may open or close the menu, which changes where the surface takes the pointer.
    followInputShape();
}

// The window covers the surface's areas, placed as they are laid out. Its own position
// says nothing there: a Wayland client never learns where its windows are.
QPoint OverlaySurfacePresenter::origin() const {
    const std::vector<platform::Rect> areas = m_surface.areas();
    if (areas.empty()) {
        return {};
    }
    QPoint corner(areas.front().x, areas.front().y);
    for (const platform::Rect& area : areas) {
        corner.setX(std::min(corner.x(), area.x));
        corner.setY(std::min(corner.y(), area.y));
    }
    return corner;
}

}  // namespace pomi::app
