/*
 * Draws a single line of text, shortened to the current width at each paint, while the full text
 * is kept for the size hint and for accessibility.
 */
#include "settings/widgets/ElidedLabel.h"

#include <QPainter>

namespace pomi::settings {

ElidedLabel::ElidedLabel(const QString& text, const QFont& font, const QColor& colour,
                         QWidget* parent)
    : QWidget(parent), m_text(text), m_colour(colour) {
    setFont(font);
    setAccessibleName(text);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void ElidedLabel::setText(const QString& text) {
    if (text == m_text) {
        return;
    }
    m_text = text;
    setAccessibleName(text);
    // The preferred width depends on the text, so the layout has to ask for the size hint again;
    // update alone would only repaint.
    updateGeometry();
    update();
}

QString ElidedLabel::shownText() const {
    // Worked out from width() on each call, so nothing stored needs refreshing after a resize.
    return fontMetrics().elidedText(m_text, Qt::ElideRight, width());
}

void ElidedLabel::setAlignment(Qt::Alignment alignment) {
    m_alignment = alignment;
    update();
}

QSize ElidedLabel::sizeHint() const {
    return {fontMetrics().horizontalAdvance(m_text), fontMetrics().height()};
}

QSize ElidedLabel::minimumSizeHint() const {
    // Lets a layout squeeze the label down to the ellipsis alone instead of holding it at full
    // text width.
    return {fontMetrics().horizontalAdvance(QStringLiteral("…")), fontMetrics().height()};
}

void ElidedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(m_colour);
    painter.setFont(font());
    painter.drawText(rect(), static_cast<int>(m_alignment), shownText());
}

}  // namespace pomi::settings
