/*
 * Builds the tray icon with its menu and forwards user input to the handlers. An item's id serves
 * both to report its clicks and to find it again when its title changes. The slots look at the
 * handlers when an event arrives, so setHandlers can come after construction, and input before it
 * is ignored. Calling show settles whether a plain activation counts as a double-click.
 */
#include "app/tray/TrayIcon.h"

#include <QAction>
#include <utility>

#include "app/tray/StatusNotifierHost.h"

namespace pomi::app {

TrayIcon::TrayIcon(const QIcon& icon) : m_icon(icon) {
    addItem("toggle_pet", QStringLiteral("Hide Pet"));
    addItem("settings", QStringLiteral("Open Settings"));
    m_menu.addSeparator();
    addItem("quit", QStringLiteral("Quit"));
    // The icon does not take ownership of the menu. m_menu is declared before m_icon, so it is
    // destroyed after it.
    m_icon.setContextMenu(&m_menu);
    connect(&m_icon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                // A StatusNotifierItem host delivers no double-click, only an activation
                // (which Qt reports as a trigger); there it does what a double-click does.
                const bool opens = reason == QSystemTrayIcon::DoubleClick ||
                                   (reason == QSystemTrayIcon::Trigger && m_activationOnly);
                if (opens && m_handlers.doubleClicked) {
                    m_handlers.doubleClicked();
                }
            });
}

void TrayIcon::addItem(const std::string& id, const QString& title) {
    QAction* action = m_menu.addAction(title);
    action->setObjectName(QString::fromStdString(id));
    // `id` is captured by copy, because the reference parameter may be gone by the time the action
    // fires.
    connect(action, &QAction::triggered, this, [this, id] {
        if (m_handlers.itemClicked) {
            m_handlers.itemClicked(id);
        }
    });
    // The menu owns the action; the map just points to it.
    m_items[id] = action;
}

void TrayIcon::setHandlers(Handlers handlers) {
    m_handlers = std::move(handlers);
}

void TrayIcon::show() {
    // Set before the icon appears, so that the first activation is already judged correctly. The
    // host is looked up again at each call of show, not in between.
    m_activationOnly = statusNotifierHostPresent();
    m_icon.show();
}

void TrayIcon::remove() {
    m_icon.hide();
}

Status TrayIcon::setItemTitle(const std::string& id, const std::string& title) {
    const auto it = m_items.find(id);
    if (it == m_items.end()) {
        return Status::failure("tray menu item " + id + " not found");
    }
    it->second->setText(QString::fromStdString(title));
    return Status::success();
}

}  // namespace pomi::app
