/*
 * Paints a settings row with its label on the left and a switch on the right. The on or off state
 * is QAbstractButton's checked state, so there is no second copy to keep in step; paintEvent()
 * reads it for the track colour and the knob's side. trackRect() places the switch, and the label,
 * ring and knob are all laid out from it.
 */
#include "settings/widgets/ToggleRow.h"

#include <QKeyEvent>
#include <QPainter>

#include "settings/widgets/KitStyle.h"

namespace pomi::settings {

namespace {

constexpr int kToggleLabelPixels = 13;
constexpr int kFocusMargin = 3;  // room for the focus ring around the track

}  // namespace

ToggleRow::ToggleRow(const QString& label, QWidget* parent) : QAbstractButton(parent) {
    setText(label);
    setAccessibleName(label);
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setFont(kit::font(kToggleLabelPixels));
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize ToggleRow::sizeHint() const {
    // The 16 px is the least gap between label and switch when the row has its preferred width.
    return {fontMetrics().horizontalAdvance(text()) + 16 + kTrackSize.width() + kFocusMargin,
            kHeight};
}

QRect ToggleRow::trackRect() const {
    // The bottom pixel row belongs to the separator line, so the track is centred in the height
    // less 1.
    return {width() - kTrackSize.width() - kFocusMargin, (height() - 1 - kTrackSize.height()) / 2,
            kTrackSize.width(), kTrackSize.height()};
}

void ToggleRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    painter.setPen(kit::hairline());
    painter.drawLine(0, height() - 1, width(), height() - 1);

    const QRect track = trackRect();
    painter.setPen(kit::text());
    painter.setFont(font());
    const QRect labelBox(0, 0, track.left() - 12, height() - 1);
    painter.drawText(labelBox, Qt::AlignVCenter | Qt::AlignLeft,
                     fontMetrics().elidedText(text(), Qt::ElideRight, labelBox.width()));

    const double radius = track.height() / 2.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(isChecked() ? kit::switchOn() : kit::switchOff());
    painter.drawRoundedRect(QRectF(track), radius, radius);
    if (m_focusRing.visible()) {
        painter.setPen(QPen(kit::focusRing(), 1.5));
        painter.setBrush(Qt::NoBrush);
        // Drawn 2 px out with a 1.5 px pen, the ring reaches 2.75 px from the track and fits the 3
        // px margin. The radius grows by the same 2 px to keep the curves parallel.
        painter.drawRoundedRect(QRectF(track).adjusted(-2, -2, 2, 2), radius + 2, radius + 2);
    }

    const double inset = (track.height() - kKnobSize) / 2.0;
    // QRect::right() is the last pixel inside, hence the + 1. A 36 x 20 track at x 100 with a 16
    // px knob would have an inset of 2 and the knob at 102 when off, 118 when on.
    const double knobX = isChecked() ? track.right() + 1 - inset - kKnobSize : track.left() + inset;
    painter.setPen(Qt::NoPen);
    painter.setBrush(kit::white());
    painter.drawEllipse(QRectF(knobX, track.top() + inset, kKnobSize, kKnobSize));
}

void ToggleRow::focusInEvent(QFocusEvent* event) {
    m_focusRing.focusIn(*event);
    QAbstractButton::focusInEvent(event);
}

void ToggleRow::focusOutEvent(QFocusEvent* event) {
    m_focusRing.focusOut();
    QAbstractButton::focusOutEvent(event);
}

void ToggleRow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The row is checkable, so click() also flips the switch.
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

// The whole row takes the click, as a label beside a switch does.
bool ToggleRow::hitButton(const QPoint& position) const {
    return rect().contains(position);
}

}  // namespace pomi::settings
