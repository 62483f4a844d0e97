/*
 * Paints one checkable navigation button and turns input into state for that painting. Enter and
 * leave events set the hover flag, focus events feed the focus ring, and the base class keeps the
 * checked state; paintEvent() reads all three. Clicks and exclusivity come from QAbstractButton,
 * with Return and Enter added here.
 */
#include "settings/widgets/NavigationButton.h"

#include <QKeyEvent>
#include <QPainter>

#include "settings/widgets/KitStyle.h"

namespace pomi::settings {

namespace {

constexpr int kIconSize = 16;
constexpr int kNavPaddingX = 10;
constexpr int kIconGap = 10;
constexpr int kNavLabelPixels = 13;

}  // namespace

NavigationButton::NavigationButton(LineIconShape icon, const QString& label, QWidget* parent)
    : QAbstractButton(parent), m_icon(icon) {
    setText(label);
    setAccessibleName(label);
    setCheckable(true);
    // Exclusive among sibling buttons with the same parent, so the buttons of one column must
    // share a parent. Clicking the checked one leaves it checked.
    setAutoExclusive(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setFont(kit::font(kNavLabelPixels));
    setFixedHeight(kHeight);
}

QSize NavigationButton::sizeHint() const {
    const int textWidth = fontMetrics().horizontalAdvance(text());
    return {kNavPaddingX * 2 + kIconSize + kIconGap + textWidth, kHeight};
}

void NavigationButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset keeps the antialiased rounded edge inside the widget.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QColor background = Qt::transparent;
    QColor foreground = kit::mutedText();
    // Checked wins over hovered, so the selected button looks the same under the pointer.
    if (isChecked()) {
        background = kit::selectedButton();
        foreground = kit::white();
    } else if (m_hovered) {
        background = kit::hoveredButton();
        foreground = kit::text();
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(background);
    painter.drawRoundedRect(box, kit::kControlRadius, kit::kControlRadius);
    if (m_focusRing.visible()) {
        painter.setPen(QPen(kit::focusRing(), 1.5));
        painter.setBrush(Qt::NoBrush);
        // The ring sits 1 px inside the widget in total; half its 1.5 px pen reaches 0.75 px
        // outwards, so it is not clipped.
        painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), kit::kControlRadius,
                                kit::kControlRadius);
    }

    const QRectF iconBox(kNavPaddingX, (height() - kIconSize) / 2.0, kIconSize, kIconSize);
    paintLineIcon(painter, m_icon, iconBox, foreground);
    painter.setPen(foreground);
    painter.setFont(font());
    // At a width of 200 the label starts at 36 and gets 154 px, which leaves 10 px of padding on
    // the right. Longer labels are elided.
    const QRect textBox(kNavPaddingX + kIconSize + kIconGap, 0,
                        width() - kNavPaddingX * 2 - kIconSize - kIconGap, height());
    painter.drawText(textBox, Qt::AlignVCenter | Qt::AlignLeft,
                     fontMetrics().elidedText(text(), Qt::ElideRight, textBox.width()));
}

void NavigationButton::enterEvent(QEnterEvent* event) {
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void NavigationButton::leaveEvent(QEvent* event) {
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void NavigationButton::focusInEvent(QFocusEvent* event) {
    m_focusRing.focusIn(*event);
    // The base handler also schedules the repaint that shows the changed ring.
    QAbstractButton::focusInEvent(event);
}

void NavigationButton::focusOutEvent(QFocusEvent* event) {
    m_focusRing.focusOut();
    QAbstractButton::focusOutEvent(event);
}

void NavigationButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    // Space and the arrow keys are left to the base class.
    QAbstractButton::keyPressEvent(event);
}

}  // namespace pomi::settings
