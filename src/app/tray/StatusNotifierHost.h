#pragma once

namespace pomi::app {

// True when the session bus has a StatusNotifierItem host (KDE Plasma, GNOME with the
// AppIndicator extension, ...): Qt then shows the tray icon through that protocol rather
// than in an XEmbed tray. The same test Qt makes when it creates the icon.
bool statusNotifierHostPresent();

}  // namespace pomi::app
