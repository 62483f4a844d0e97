#pragma once

#include <QIcon>
#include <QMenu>
#include <QObject>
#include <QSystemTrayIcon>
#include <functional>
#include <map>
#include <string>

#include "app/utils/TrayItems.h"

class QAction;

namespace pomi::app {

// The notification-area icon with its menu: "Hide Pet", "Open Settings", a separator
// and "Quit". Reports item clicks by id and double-clicks (on a StatusNotifierItem host,
// which has none, the icon's activation); titles change by id.
class TrayIcon final : public QObject, public TrayItems {
    Q_OBJECT

public:
    struct Handlers {
        std::function<void(const std::string& itemId)> itemClicked;
        std::function<void()> doubleClicked;
    };

    explicit TrayIcon(const QIcon& icon);

    void setHandlers(Handlers handlers);
    void show();
    // Removes the icon from the notification area.
    void remove();

    Status setItemTitle(const std::string& id, const std::string& title) override;
    const QMenu& menu() const { return m_menu; }

private:
    void addItem(const std::string& id, const QString& title);

    QMenu m_menu;
    QSystemTrayIcon m_icon;
    std::map<std::string, QAction*> m_items;
    Handlers m_handlers;
    bool m_activationOnly = false;  // shown by a StatusNotifierItem host
};

}  // namespace pomi::app
