#pragma once

#include <QWidget>
#include <string>

#include "platform/Desktop.h"

namespace pomi::app {

class WindowRegistry;

// The style of the window's frame and title bar.
enum class WindowTheme { System, Dark, Light };

// Builds the host's windows and keeps them in the registry under their labels.
class WindowFactory {
public:
    WindowFactory(WindowRegistry& registry, platform::Desktop& desktop);

    // The pet overlay "main" at route "/": transparent, frameless, above other windows,
    // no taskbar or pager entry, never focused, on all desktops. Shown at once.
    QWidget* createPetOverlayWindow();
    // The overlay as a reopened window: the same kind of window, covering the primary
    // screen only, until it is placed again.
    QWidget* reopenPetOverlayWindow();
    // The settings window "setting" at route "/setting": 650 x 450, fixed, "Pomi Settings";
    // smaller where the primary screen's work area is.
    QWidget* createSettingsWindow(WindowTheme theme, bool visible);

    // From now on the overlay never shows on the screen: its pets live on unseen. For a
    // desktop where an overlay would take every click on the desktop.
    void keepOverlayOffScreen() { m_overlayOffScreen = true; }

private:
    QWidget* buildPetOverlayWindow();
    WindowRegistry& m_registry;
    platform::Desktop& m_desktop;
    bool m_overlayOffScreen = false;
};

}  // namespace pomi::app
