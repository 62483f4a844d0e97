/*
 * Builds one style sheet for a vertical scroll bar and fills in the handle's colour, read from the
 * kit when makeSlim is called.
 */
#include "settings/widgets/SlimScrollBar.h"

#include <QScrollBar>

#include "settings/widgets/KitStyle.h"

namespace pomi::settings {

void makeSlim(QScrollBar& bar) {
    const QString handle = kit::switchOn().name();
    // Zero-height line parts leave no room for arrows, and min-height keeps the handle at least 24
    // px tall however long the content.
    bar.setStyleSheet(
        QStringLiteral("QScrollBar:vertical { background: transparent; width: 8px; margin: 0 "
                       "0 0 2px; }"
                       "QScrollBar::handle:vertical { background: %1; border-radius: 3px; "
                       "min-height: 24px; }"
                       "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { "
                       "height: 0; }"
                       "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { "
                       "background: transparent; }")
            .arg(handle));
}

}  // namespace pomi::settings
