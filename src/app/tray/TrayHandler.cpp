/*
 * Turns tray events into window actions. Menu clicks arrive as item ids and go to the window
 * control or, for quitting, to the callback given at construction; a double-click arrives on its
 * own path and looks in the window registry first.
 */
#include "app/tray/TrayHandler.h"

#include <utility>

#include "app/log/Targets.h"
#include "app/utils/BringToFront.h"
#include "app/utils/WindowLabels.h"

namespace pomi::app {

TrayHandler::TrayHandler(WindowControl& control, WindowRegistry& registry, log::Logger& logger,
                         std::function<void()> exitApplication)
    : m_control(control),
      m_registry(registry),
      m_logger(logger),
      m_exitApplication(std::move(exitApplication)) {}

// The ids must match those TrayIcon gives its items; an unknown id does nothing.
void TrayHandler::onItemClicked(const std::string& itemId) {
    if (itemId == "toggle_pet") {
        // The returned visibility goes on to the menu label. On failure the label keeps its old
        // text and the error is logged.
        const Result<bool> visible = m_control.togglePetVisibility();
        if (visible) {
            m_control.updateTrayPetLabel(visible.value());
        } else {
            m_logger.error(log::target::kTray,
                           "Failed to toggle pet overlay visibility: " + visible.error());
        }
    } else if (itemId == "settings") {
        m_control.openSettingsWindow();
    } else if (itemId == "quit") {
        m_logger.info(log::target::kTray, "Quit Pomi");
        m_exitApplication();
    }
}

void TrayHandler::onDoubleClicked() {
    // Unlike the menu item, a double-click shows an existing window silently.
    if (QWidget* window = m_registry.find(kSettingsLabel); window != nullptr) {
        bringToFront(*window);
        return;
    }
    // Reached when no settings window is registered.
    m_control.openSettingsWindow();
}

}  // namespace pomi::app
