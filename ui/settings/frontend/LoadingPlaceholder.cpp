/*
 * Paints a plain panel whose colour is read from local storage once, at construction; a later
 * theme change does not recolour it.
 */
#include "settings/frontend/LoadingPlaceholder.h"

#include <QPalette>

namespace pomi::settings {

LoadingPlaceholder::LoadingPlaceholder(const LocalStorage& localStorage, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("LoadingPlaceholder"));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colourFor(localStorage));
    setPalette(colours);
    setAutoFillBackground(true);
}

QColor LoadingPlaceholder::colourFor(const LocalStorage& localStorage) {
    // A missing item is an empty optional, which never equals "dark", so it gives white.
    return localStorage.item("theme") == std::optional<std::string>("dark")
               ? QColor(0x14, 0x15, 0x17)
               : QColor(0xff, 0xff, 0xff);
}

}  // namespace pomi::settings
