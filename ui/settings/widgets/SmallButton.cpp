/*
 * Paints a compact text button whose size is fixed from its text at construction. Hover and focus
 * events update the flags that paintEvent() combines with the base class's pressed state to pick
 * border, fill and text colour. QAbstractButton supplies the clicking, and Return and Enter are
 * added to it.
 */
#include "settings/widgets/SmallButton.h"

#include <QKeyEvent>
#include <QPainter>

#include "settings/widgets/KitStyle.h"

namespace pomi::settings {

namespace {

constexpr int kButtonHeight = 28;
constexpr int kButtonPaddingX = 12;
constexpr int kTextPixels = 12;

}  // namespace

SmallButton::SmallButton(const QString& text, QWidget* parent) : QAbstractButton(parent) {
    setText(text);
    setAccessibleName(text);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setFont(kit::font(kTextPixels, true));
    // Must follow setText() and setFont(), since sizeHint() measures the text in the current font.
    // A later setText() does not resize the button.
    setFixedSize(sizeHint());
}

QSize SmallButton::sizeHint() const {
    return {fontMetrics().horizontalAdvance(text()) + 2 * kButtonPaddingX, kButtonHeight};
}

void SmallButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // The focus ring replaces the border in place, so it needs no extra room.
    painter.setPen(QPen(m_focusRing.visible() ? kit::focusRing() : kit::controlBorder(),
                        m_focusRing.visible() ? 1.5 : 1));
    // Pressed takes precedence over hovered; an idle button shows what lies behind it.
    painter.setBrush(isDown()    ? kit::selectedButton()
                     : m_hovered ? kit::hoveredButton()
                                 : Qt::transparent);
    painter.drawRoundedRect(box, kit::kControlRadius, kit::kControlRadius);
    painter.setPen(m_hovered || isDown() ? kit::white() : kit::text());
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter, text());
}

void SmallButton::enterEvent(QEnterEvent* event) {
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void SmallButton::leaveEvent(QEvent* event) {
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void SmallButton::focusInEvent(QFocusEvent* event) {
    m_focusRing.focusIn(*event);
    QAbstractButton::focusInEvent(event);
}

void SmallButton::focusOutEvent(QFocusEvent* event) {
    m_focusRing.focusOut();
    QAbstractButton::focusOutEvent(event);
}

void SmallButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // click() runs the usual press and release, so receivers of clicked() see no difference
        // from the mouse.
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

}  // namespace pomi::settings
