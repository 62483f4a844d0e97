#pragma once

#include <functional>
#include <string>

#include "app/log/Logger.h"
#include "app/utils/TrayItems.h"
#include "app/utils/WindowFactory.h"
#include "app/utils/WindowRegistry.h"
#include "platform/Desktop.h"
#include "result/Result.h"

namespace pomi::app {

// Shows and hides the pet overlay, keeps the tray's show/hide label in step, and opens
// the settings window. Runs on the UI thread only.
class WindowControl {
public:
    // `readTheme` reads the settings file's theme anew (with its fallback) on every call.
    WindowControl(WindowRegistry& registry, WindowFactory& factory, TrayItems& tray,
                  platform::Desktop& desktop, log::Logger& logger,
                  std::function<std::string()> readTheme);

    Result<bool> setPetVisibility(bool visible);
    Result<bool> togglePetVisibility();
    void updateTrayPetLabel(bool visible);
    void openSettingsWindow();

    // Bodies of show_pet_window, hide_pet_window and toggle_pet_window_visibility.
    Result<bool> showPetWindow();
    Result<bool> hidePetWindow();
    Result<bool> togglePetWindowVisibility();

private:
    Result<bool> labelled(Result<bool> result);

    WindowRegistry& m_registry;
    WindowFactory& m_factory;
    TrayItems& m_tray;
    platform::Desktop& m_desktop;
    log::Logger& m_logger;
    std::function<std::string()> m_readTheme;
};

inline constexpr const char* kPetWindowNotFound = "Pet overlay window was not found";
inline constexpr const char* kTogglePetItem = "toggle_pet";

}  // namespace pomi::app
