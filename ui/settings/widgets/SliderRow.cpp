/*
 * Paints a labelled slider and moves its value in discrete steps. Mouse positions become a step
 * index through indexAtX(), and keys become a step count or an end; both lead to stepTo(), the one
 * place that changes the value and emits moved(). setValue() bypasses that path and stays silent.
 * Painting and hit testing share trackRect() and thumbCentre(), so the thumb is caught where it is
 * drawn, and the hover and drag flags together decide its size.
 */
#include "settings/widgets/SliderRow.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <optional>

#include "settings/page/ValueText.h"
#include "settings/widgets/KitStyle.h"

namespace pomi::settings {

namespace {

constexpr int kSliderTextLine = 20;
constexpr int kGap = 6;
constexpr int kSliderBand = 22;  // room for the enlarged thumb and its focus ring
constexpr int kSliderLabelPixels = 13;
constexpr int kPageSteps = 5;
// The track ends this far inside the row, so the thumb at either end stays whole.
constexpr double kTrackInset = SliderRow::kThumbSize * SliderRow::kHoverGrowth / 2 + 2;

}  // namespace

SliderRow::SliderRow(const QString& label, SliderSteps steps, double value, QWidget* parent)
    : QWidget(parent), m_label(label), m_steps(steps), m_value(value) {
    setAccessibleName(label);
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, move events would arrive only while a button is held, and the thumb could
    // not grow on hover.
    setMouseTracking(true);
    setFont(kit::font(kSliderLabelPixels));
    setFixedHeight(kSliderTextLine + kGap + kSliderBand);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void SliderRow::setValue(double value) {
    // The new value is stored as given, without snapping to a step.
    if (value != m_value) {
        m_value = value;
        update();
    }
}

QString SliderRow::valueText() const {
    return QString::fromStdString(multiplierText(m_value));
}

QSize SliderRow::sizeHint() const {
    return {240, kSliderTextLine + kGap + kSliderBand};
}

QRectF SliderRow::trackRect() const {
    // With the present constants the centre is 20 + 6 + 11 = 37, so the 6 px track starts at y 34.
    // The side inset is 14 * 1.15 / 2 + 2 = 10.05, which leaves a 240 px wide row a track of 219.9
    // px.
    const double centreY = kSliderTextLine + kGap + kSliderBand / 2.0;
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

    const QRect textLine(0, 0, width(), kSliderTextLine);
    const QString shownValue = valueText();
    painter.setPen(kit::white());
    painter.drawText(textLine, Qt::AlignVCenter | Qt::AlignRight, shownValue);
    painter.setPen(kit::text());
    // The value keeps its full width; the label gets the rest less a 12 px gap and is elided.
    const int labelWidth = width() - fontMetrics().horizontalAdvance(shownValue) - 12;
    painter.drawText(QRect(0, 0, labelWidth, kSliderTextLine), Qt::AlignVCenter | Qt::AlignLeft,
                     fontMetrics().elidedText(m_label, Qt::ElideRight, labelWidth));

    const QRectF track = trackRect();
    const QPointF centre = thumbCentre();
    const double radius = kTrackHeight / 2.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(kit::trackEmpty());
    painter.drawRoundedRect(track, radius, radius);
    painter.setBrush(kit::trackFilled());
    // The filled part ends at the thumb's centre, where the thumb painted later covers its rounded
    // end.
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
    // A row too narrow for its insets has no track width to divide by and counts as fraction 0.
    // Positions beside the track give fractions below 0 or above 1, passed on as they are.
    return m_steps.indexAtFraction(track.width() > 0 ? (x - track.left()) / track.width() : 0);
}

bool SliderRow::overThumb(const QPointF& position) const {
    const QPointF centre = thumbCentre();
    // The enlarged thumb is also the larger target, which stops flicker at its edge: a pointer 7.5
    // px from the centre does not start the hover (half size 7) but does keep it (8.05).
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
    const double goal = m_steps.valueAt(target);
    // If steps lie at 0.5, 0.6 and 0.7, going from 0.65 to 0.5 emits 0.6 and then 0.5. The copy is
    // read again after each emit, so a setValue() made by a receiver counts in the next round. A
    // target equal to the current value emits nothing.
    while (!SliderSteps::sameValue(m_value, goal)) {
        const std::optional<int> next =
            goal > m_value ? m_steps.stepAbove(m_value) : m_steps.stepBelow(m_value);
        if (!next) {
            return;
        }
        m_value = m_steps.valueAt(*next);
        update();
        emit moved(m_value);
    }
}

void SliderRow::stepBy(int steps) {
    const std::optional<int> first =
        steps > 0 ? m_steps.stepAbove(m_value) : m_steps.stepBelow(m_value);
    if (first) {
        // Reaching the first step already uses up one of the count. Five up with the next step at
        // 7 gives 7 + 4 = 11; five down with the next at 6 gives 6 - 4 = 2. From between two
        // steps, a single step therefore lands on the neighbour. The count must not be 0, which
        // would take the downward branch.
        stepTo(*first + (steps > 0 ? steps - 1 : steps + 1));
    }
}

void SliderRow::mousePressEvent(QMouseEvent* event) {
    // The label line is not part of the slider; presses there go to the base class and start no
    // drag.
    if (event->button() != Qt::LeftButton || event->position().y() < kSliderTextLine) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_dragging = true;
    // The value walks to the pointer at once, so the thumb is normally under it when the hover is
    // tested next.
    stepTo(indexAtX(event->position().x()));
    setThumbHovered(overThumb(event->position()));
}

void SliderRow::mouseMoveEvent(QMouseEvent* event) {
    // Only x counts while dragging, so the pointer may stray above or below the row.
    if (m_dragging) {
        stepTo(indexAtX(event->position().x()));
    }
    setThumbHovered(overThumb(event->position()));
}

void SliderRow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && m_dragging) {
        m_dragging = false;
        setThumbHovered(overThumb(event->position()));
        // thumbEnlarged() also depends on the drag flag, and setThumbHovered() repaints only when
        // the hover changes. Letting go away from the thumb needs this update to shrink it.
        update();
    }
}

void SliderRow::leaveEvent(QEvent* event) {
    setThumbHovered(false);
    QWidget::leaveEvent(event);
}

void SliderRow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Down:
            stepBy(-1);
            break;
        case Qt::Key_Right:
        case Qt::Key_Up:
            stepBy(1);
            break;
        case Qt::Key_PageDown:
            stepBy(-kPageSteps);
            break;
        case Qt::Key_PageUp:
            stepBy(kPageSteps);
            break;
        case Qt::Key_Home:
            stepTo(0);
            break;
        case Qt::Key_End:
            // stepCount() serves as the index of the last step, as 0 does for the first.
            stepTo(m_steps.stepCount());
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    // Only handled keys get here. The ring appears even if the value was already at the end and
    // did not move.
    m_focusRing.keyboardUsed();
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
