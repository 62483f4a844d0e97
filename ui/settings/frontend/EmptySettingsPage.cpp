/*
 * Fills itself with one dark colour through the palette; without auto-fill Qt would not paint that
 * colour for a child widget.
 */
#include "settings/frontend/EmptySettingsPage.h"

#include <QPalette>

namespace pomi::settings {

EmptySettingsPage::EmptySettingsPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SettingsPage"));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0x14, 0x14, 0x15));
    setPalette(colours);
    setAutoFillBackground(true);
}

}  // namespace pomi::settings
