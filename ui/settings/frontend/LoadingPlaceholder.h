#pragma once

#include <QColor>
#include <QWidget>

#include "settings/state/LocalStorage.h"

namespace pomi::settings {

// A blank panel shown while a page is being built, coloured by the local-storage item
// "theme" (not by the settings state).
class LoadingPlaceholder final : public QWidget {
public:
    LoadingPlaceholder(const LocalStorage& localStorage, QWidget* parent);

    // #141517 for "dark", #fff for anything else or nothing.
    static QColor colourFor(const LocalStorage& localStorage);
};

}  // namespace pomi::settings
