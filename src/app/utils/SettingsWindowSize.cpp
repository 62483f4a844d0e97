/*
 * Caps each side of the settings size separately: an 800 x 400 work area gives 650 x 400.
 */
#include "app/utils/SettingsWindowSize.h"

namespace pomi::app {

QSize settingsWindowSize(QSize workArea) {
    if (workArea.isEmpty()) {
        return kSettingsWindowSize;
    }
    return kSettingsWindowSize.boundedTo(workArea);
}

}  // namespace pomi::app
