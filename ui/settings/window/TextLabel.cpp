/*
 * Builds a label with its own font and text colour; a parent deletes it, and without one the
 * caller must.
 */
#include "settings/window/TextLabel.h"

#include <QPalette>

#include "settings/widgets/KitStyle.h"

namespace pomi::settings {

QLabel* textLabel(const QString& text, int pixelSize, bool bold, const QColor& colour,
                  QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(kit::font(pixelSize, bold));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    // Qt's default, AutoText, would render text that looks like HTML as rich text instead of
    // showing its tags.
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace pomi::settings
