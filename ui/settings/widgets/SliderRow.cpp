#include "settings/widgets/SliderRow.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "settings/page/ValueText.h"
#include "settings/widgets/KitStyle.h"

namespace pomi::settings {

namespace {

constexpr int kTextLine = 20;
constexpr int kGap = 6;
constexpr int kSliderBand = 22;  // room for the enlarged thumb and its focus ring
constexpr int kLabelPixels = 13;
constexpr int kPageSteps = 5;
// The track ends this far inside the row, so the thumb at either end stays whole.
constexpr double kTrackInset = SliderRow::kThumbSize * SliderRow::kHoverGrowth / 2 + 2;

}  // namespace

SliderRow::SliderRow(const QString& label, SliderSteps steps, double value, QWidget* parent)
    : QWidget(parent), m_label(label), m_steps(steps), m_index(steps.nearestIndex(value)) {
    setAccessibleName(label);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setFont(kit::font(kLabelPixels));
    setFixedHeight(kTextLine + kGap + kSliderBand);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void SliderRow::setValue(double value) {
    const int index = m_steps.nearestIndex(value);
    if (index != m_index) {
        m_index = index;
        update();
    }
}

QSize SliderRow::sizeHint() const {
    return {240, kTextLine + kGap + kSliderBand};
}

QRectF SliderRow::trackRect() const {
    const double centreY = kTextLine + kGap + kSliderBand / 2.0;
    return {kTrackInset, centreY - kTrackHeight / 2.0, width() - 2 * kTrackInset,
            static_cast<double>(kTrackHeight)};
}

QPointF SliderRow::thumbCentre() const {
    const QRectF track = trackRect();
    return {track.left() + m_steps.fraction(value()) * track.width(), track.center().y()};
}

void SliderRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font());

    const QRect textLine(0, 0, width(), kTextLine);
    const QString valueText = QString::fromStdString(multiplierText(value()));
    painter.setPen(kit::white());
    painter.drawText(textLine, Qt::AlignVCenter | Qt::AlignRight, valueText);
    painter.setPen(kit::text());
    const int labelWidth = width() - fontMetrics().horizontalAdvance(valueText) - 12;
    painter.drawText(QRect(0, 0, labelWidth, kTextLine), Qt::AlignVCenter | Qt::AlignLeft,
                     fontMetrics().elidedText(m_label, Qt::ElideRight, labelWidth));

    const QRectF track = trackRect();
    const QPointF centre = thumbCentre();
    const double radius = kTrackHeight / 2.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(kit::trackEmpty());
    painter.drawRoundedRect(track, radius, radius);
    painter.setBrush(kit::trackFilled());
    painter.drawRoundedRect(
        QRectF(track.left(), track.top(), centre.x() - track.left(), track.height()), radius,
        radius);

    const double size = kThumbSize * (thumbEnlarged() ? kHoverGrowth : 1.0);
    const QRectF thumb(centre.x() - size / 2, centre.y() - size / 2, size, size);
    if (m_focusRing.visible()) {
        painter.setPen(QPen(kit::focusRing(), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(thumb.adjusted(-3, -3, 3, 3), 5, 5);
    }
    painter.setPen(QPen(kit::thumbBorder(), 1));
    painter.setBrush(kit::thumb());
    painter.drawRoundedRect(thumb.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
}

int SliderRow::indexAtX(double x) const {
    const QRectF track = trackRect();
    return m_steps.indexAtFraction(track.width() > 0 ? (x - track.left()) / track.width() : 0);
}

bool SliderRow::overThumb(const QPointF& position) const {
    const QPointF centre = thumbCentre();
    const double half = kThumbSize * (thumbEnlarged() ? kHoverGrowth : 1.0) / 2;
    return std::abs(position.x() - centre.x()) <= half &&
           std::abs(position.y() - centre.y()) <= half;
}

void SliderRow::setThumbHovered(bool hovered) {
    if (hovered != m_thumbHovered) {
        m_thumbHovered = hovered;
        update();
    }
}

void SliderRow::stepTo(int target) {
    target = std::clamp(target, 0, m_steps.stepCount());
    while (m_index != target) {
        m_index += target > m_index ? 1 : -1;
        update();
        emit moved(value());
    }
}

void SliderRow::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || event->position().y() < kTextLine) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_dragging = true;
    stepTo(indexAtX(event->position().x()));
    setThumbHovered(overThumb(event->position()));
}

void SliderRow::mouseMoveEvent(QMouseEvent* event) {
    if (m_dragging) {
        stepTo(indexAtX(event->position().x()));
    }
    setThumbHovered(overThumb(event->position()));
}

void SliderRow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && m_dragging) {
        m_dragging = false;
        setThumbHovered(overThumb(event->position()));
        update();
    }
}

void SliderRow::leaveEvent(QEvent* event) {
    setThumbHovered(false);
    QWidget::leaveEvent(event);
}

void SliderRow::keyPressEvent(QKeyEvent* event) {
    int target = m_index;
    switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Down:
            target -= 1;
            break;
        case Qt::Key_Right:
        case Qt::Key_Up:
            target += 1;
            break;
        case Qt::Key_PageDown:
            target -= kPageSteps;
            break;
        case Qt::Key_PageUp:
            target += kPageSteps;
            break;
        case Qt::Key_Home:
            target = 0;
            break;
        case Qt::Key_End:
            target = m_steps.stepCount();
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    m_focusRing.keyboardUsed();
    stepTo(target);
    update();
}

void SliderRow::focusInEvent(QFocusEvent* event) {
    m_focusRing.focusIn(*event);
    update();
    QWidget::focusInEvent(event);
}

void SliderRow::focusOutEvent(QFocusEvent* event) {
    m_focusRing.focusOut();
    update();
    QWidget::focusOutEvent(event);
}

}  // namespace pomi::settings
