/*
 * Paints a rounded, bordered panel behind a vertical layout that callers fill through content().
 */
#include "settings/widgets/Card.h"

#include <QPainter>

#include "settings/widgets/KitStyle.h"

namespace pomi::settings {

Card::Card(QWidget* parent) : QWidget(parent), m_content(new QVBoxLayout(this)) {
    m_content->setContentsMargins(kit::kCardPadding, kit::kCardPadding, kit::kCardPadding,
                                  kit::kCardPadding);
    m_content->setSpacing(0);
    // The fixed vertical policy holds the card to its content's height when the parent has room to
    // spare.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void Card::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kit::cardBorder(), 1));
    painter.setBrush(kit::cardFill());
    // A 1 px pen is centred on its path, so the half-pixel inset puts the border on whole pixels
    // inside the widget: at width 100 the path runs from 0.5 to 99.5.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kit::kCardRadius,
                            kit::kCardRadius);
}

}  // namespace pomi::settings
