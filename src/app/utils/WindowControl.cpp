/*
 * Finds the windows by label in the registry on each call, so a closed one is noticed rather than
 * used. The plain visibility methods act on the overlay and report its new state; the show, hide
 * and toggle "PetWindow" methods run them through labelled(), which also passes that state to the
 * tray.
 */
#include "app/utils/WindowControl.h"

#include <utility>

#include "app/log/Targets.h"
#include "app/utils/BringToFront.h"
#include "app/utils/ClickThrough.h"
#include "app/utils/WindowLabels.h"

namespace pomi::app {

WindowControl::WindowControl(WindowRegistry& registry, WindowFactory& factory, TrayItems& tray,
                             platform::Desktop& desktop, log::Logger& logger,
                             std::function<std::string()> readTheme)
    : m_registry(registry),
      m_factory(factory),
      m_tray(tray),
      m_desktop(desktop),
      m_logger(logger),
      m_readTheme(std::move(readTheme)) {}

// The value returned is the visibility now in force, so hiding successfully returns false; a
// missing window is a failure instead. Does not touch the tray title.
Result<bool> WindowControl::setPetVisibility(bool visible) {
    QWidget* window = m_registry.find(kPetOverlayLabel);
    if (window == nullptr) {
        return Result<bool>::failure(kPetWindowNotFound);
    }
    if (!visible) {
        window->hide();
        return false;
    }
    window->show();
    // Every show starts click-through again; the pet engine takes the cursor back when
    // it finds it over the pet.
    if (const Status status = setClickThrough(m_desktop, *window, true); !status) {
        return Result<bool>::failure(status.error());
    }
    return true;
}

Result<bool> WindowControl::togglePetVisibility() {
    const QWidget* window = m_registry.find(kPetOverlayLabel);
    if (window == nullptr) {
        return Result<bool>::failure(kPetWindowNotFound);
    }
    return setPetVisibility(!window->isVisible());
}

// The title names what the next click does, so a visible pet reads "Hide Pet". A failure is only
// logged, as the window has already changed.
void WindowControl::updateTrayPetLabel(bool visible) {
    const Status status = m_tray.setItemTitle(kTogglePetItem, visible ? "Hide Pet" : "Show Pet");
    if (!status) {
        m_logger.error(log::target::kUtils,
                       "Failed to update tray pet visibility label: " + status.error());
    }
}

// An open settings window is brought forward as it is; the theme read here matters only when a new
// one is created, and any value but "dark" gives light.
void WindowControl::openSettingsWindow() {
    const std::string theme = m_readTheme();
    QWidget* window = m_registry.find(kSettingsLabel);
    if (window != nullptr) {
        bringToFront(*window);
        return;
    }
    m_factory.createSettingsWindow(theme == "dark" ? WindowTheme::Dark : WindowTheme::Light, true);
    m_logger.info(log::target::kUtils, "open setting window");
}

// A failed result carries no visibility, so the title stays as it was; the result is passed on
// unchanged either way.
Result<bool> WindowControl::labelled(Result<bool> result) {
    if (result) {
        updateTrayPetLabel(result.value());
    }
    return result;
}

Result<bool> WindowControl::showPetWindow() {
    return labelled(setPetVisibility(true));
}

Result<bool> WindowControl::hidePetWindow() {
    return labelled(setPetVisibility(false));
}

Result<bool> WindowControl::togglePetWindowVisibility() {
    return labelled(togglePetVisibility());
}

}  // namespace pomi::app
