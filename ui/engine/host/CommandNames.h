/*
 * Holds the text of each host command as a constant, grouped by the part of the host it addresses.
 * The wrappers in HostCommands.h pair these names with their arguments and pass them to
 * PageHost::invoke, which takes the name as a std::string. The constants are plain pointers, so
 * compare them as text and not with ==.
 */
#pragma once

namespace pomi::engine::command {

// Every command a page can ask of the host, by the name it is asked by. The host adds
// each under this name and pages call it through HostCommands.h, so both sides spell it
// from here.
inline constexpr const char* kShowPetWindow = "show_pet_window";
// Sent by two wrappers: hidePetWindow, and setPetWindowShown when shown is false.
inline constexpr const char* kHidePetWindow = "hide_pet_window";
inline constexpr const char* kTogglePetWindowVisibility = "toggle_pet_window_visibility";
inline constexpr const char* kQuitApp = "quit_app";
inline constexpr const char* kGetMonitorLayout = "get_monitor_layout";
inline constexpr const char* kGetWindowLogicalSize = "get_window_logical_size";
inline constexpr const char* kRepositionMainWindow = "reposition_main_window";
inline constexpr const char* kReopenMainWindow = "reopen_main_window";
inline constexpr const char* kGetMousePosition = "get_mouse_position";
inline constexpr const char* kGetUserIdleMs = "get_user_idle_ms";
inline constexpr const char* kConvertPath = "convert_path";
// Takes its argument as "config_name", with an underscore, whereas kImportPetPack takes
// "takenNames" in camel case. The keys must keep these spellings.
inline constexpr const char* kCombineConfigPath = "combine_config_path";
inline constexpr const char* kOpenFolder = "open_folder";
inline constexpr const char* kImportPetPack = "import_pet_pack";

// From here on a name carries a prefix for its area, before a colon.
inline constexpr const char* kAppVersion = "app:version";
inline constexpr const char* kShellOpen = "shell:open";
inline constexpr const char* kDialogMessage = "dialog:message";
inline constexpr const char* kEventEmit = "event:emit";
inline constexpr const char* kFsExists = "fs:exists";
inline constexpr const char* kFsReadText = "fs:read_text";
// Takes a list under "paths", unlike the two commands above, which take a single "path".
inline constexpr const char* kFsPictureHeaders = "fs:picture_headers";
// Uses the plugin form, with a bar between the plugin and its command.
inline constexpr const char* kLog = "plugin:log|log";

// Enabling and disabling are separate commands without arguments; setAutostart chooses between
// them.
inline constexpr const char* kAutostartIsEnabled = "plugin:autostart|is_enabled";
inline constexpr const char* kAutostartEnable = "plugin:autostart|enable";
inline constexpr const char* kAutostartDisable = "plugin:autostart|disable";

// The window commands wrapped in HostCommands.h name their target by "label".
inline constexpr const char* kWindowExists = "window:exists";
inline constexpr const char* kWindowIsVisible = "window:is_visible";
inline constexpr const char* kWindowShow = "window:show";
inline constexpr const char* kWindowHide = "window:hide";
inline constexpr const char* kWindowFocus = "window:focus";
inline constexpr const char* kWindowSetClickThrough = "window:set_click_through";

// The store commands wrapped in HostCommands.h say which store they mean by "path"; setting a
// value adds "key" and "value".
inline constexpr const char* kStoreSet = "plugin:store|set";
inline constexpr const char* kStoreGet = "plugin:store|get";
inline constexpr const char* kStoreHas = "plugin:store|has";
inline constexpr const char* kStoreDelete = "plugin:store|delete";
inline constexpr const char* kStoreClear = "plugin:store|clear";
inline constexpr const char* kStoreReset = "plugin:store|reset";
inline constexpr const char* kStoreKeys = "plugin:store|keys";
inline constexpr const char* kStoreValues = "plugin:store|values";
inline constexpr const char* kStoreEntries = "plugin:store|entries";
inline constexpr const char* kStoreLength = "plugin:store|length";
inline constexpr const char* kStoreLoad = "plugin:store|load";
inline constexpr const char* kStoreSave = "plugin:store|save";

}  // namespace pomi::engine::command
