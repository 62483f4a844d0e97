#pragma once

// Log targets of the host's own messages, one per module.
namespace pomi::log::target {
inline constexpr const char* kPomi = "Pomi";
inline constexpr const char* kConf = "Pomi::app::conf";
inline constexpr const char* kTray = "Pomi::app::tray";
inline constexpr const char* kUtils = "Pomi::app::utils";
inline constexpr const char* kCmd = "Pomi::app::cmd";
}  // namespace pomi::log::target
