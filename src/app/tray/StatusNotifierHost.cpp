/*
 * Asks the session bus whether a StatusNotifierItem host is registered; a build without
 * POMI_TRAY_DBUS always answers false.
 */
#include "app/tray/StatusNotifierHost.h"

#ifdef POMI_TRAY_DBUS
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QString>
#endif

namespace pomi::app {

bool statusNotifierHostPresent() {
#ifdef POMI_TRAY_DBUS
    const QString watcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QDBusConnectionInterface* registry = bus.interface();
    // Asking the registry first settles the case of no watcher before an interface to it is built.
    if (registry == nullptr || !registry->isServiceRegistered(watcherService)) {
        return false;
    }
    QDBusInterface watcher(watcherService, QStringLiteral("/StatusNotifierWatcher"), watcherService,
                           bus);
    // A running watcher is not enough, since it can be there without a host. A property that
    // cannot be read converts to false.
    return watcher.isValid() && watcher.property("IsStatusNotifierHostRegistered").toBool();
#else
    return false;
#endif
}

}  // namespace pomi::app
