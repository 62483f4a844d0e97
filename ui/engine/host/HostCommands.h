/*
 * Wraps host commands in typed functions that build the JSON arguments and pass them, with the
 * command's name, to PageHost::invoke. The functions keep no state and check nothing: texts,
 * levels and paths go to the host as given. The result comes only through the reply, later and on
 * the page's thread, so a step that depends on it belongs inside the reply. The argument keys are
 * part of the contract with the host and must be spelled as it reads them.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/host/CommandNames.h"
#include "engine/host/PageHost.h"

// The commands pages call, each with its arguments as parameters: a page never writes a
// command's name or its argument object itself.
namespace pomi::engine::commands {

using Reply = PageHost::Reply;

// "show_pet_window" or "hide_pet_window".
inline void setPetWindowShown(PageHost& host, bool shown, Reply reply) {
    // Json::object() sends an empty object; a default-constructed Json would be null.
    host.invoke(shown ? command::kShowPetWindow : command::kHidePetWindow, Json::object(),
                std::move(reply));
}
inline void hidePetWindow(PageHost& host, Reply reply) {
    // The same command as setPetWindowShown with false, for callers that only ever hide.
    host.invoke(command::kHidePetWindow, Json::object(), std::move(reply));
}
inline void quitApp(PageHost& host, Reply reply) {
    host.invoke(command::kQuitApp, Json::object(), std::move(reply));
}
inline void getMonitorLayout(PageHost& host, Reply reply) {
    host.invoke(command::kGetMonitorLayout, Json::object(), std::move(reply));
}
inline void getWindowLogicalSize(PageHost& host, Reply reply) {
    host.invoke(command::kGetWindowLogicalSize, Json::object(), std::move(reply));
}
inline void repositionMainWindow(PageHost& host, Reply reply) {
    host.invoke(command::kRepositionMainWindow, Json::object(), std::move(reply));
}
inline void combineConfigPath(PageHost& host, const std::string& configName, Reply reply) {
    // The double braces matter: a list made up of pairs that start with a string becomes an
    // object, here {"config_name": ...}. With single braces the name and value would become a
    // two-element array.
    host.invoke(command::kCombineConfigPath, Json{{"config_name", configName}}, std::move(reply));
}
inline void openFolder(PageHost& host, const std::string& path, Reply reply) {
    host.invoke(command::kOpenFolder, Json{{"path", path}}, std::move(reply));
}

// `path`: a pack to make pets of; `takenNames`: the names of the pets the page knows.
inline void importPetPack(PageHost& host, const std::string& path, const Json& takenNames,
                          Reply reply) {
    // takenNames is already JSON and is nested as it is, so the caller decides its shape.
    host.invoke(command::kImportPetPack, Json{{"path", path}, {"takenNames", takenNames}},
                std::move(reply));
}

inline void appVersion(PageHost& host, Reply reply) {
    host.invoke(command::kAppVersion, Json::object(), std::move(reply));
}
inline void fsExists(PageHost& host, const std::string& path, Reply reply) {
    host.invoke(command::kFsExists, Json{{"path", path}}, std::move(reply));
}
inline void fsReadText(PageHost& host, const std::string& path, Reply reply) {
    host.invoke(command::kFsReadText, Json{{"path", path}}, std::move(reply));
}
// The sizes the pictures' headers give, without decoding them: for each path, in order,
// {"width", "height"} or {"error"}.
inline void fsPictureHeaders(PageHost& host, const std::vector<std::string>& paths, Reply reply) {
    // The vector becomes a JSON array in the same order, so an answer belongs to the path at its
    // own position. An empty vector is sent as an empty array.
    host.invoke(command::kFsPictureHeaders, Json{{"paths", paths}}, std::move(reply));
}
// kind: "info", "warning" or "error"; buttons: "ok", "ok_cancel" or "yes_no".
inline void dialogMessage(PageHost& host, const std::string& title, const std::string& message,
                          const std::string& kind, const std::string& buttons, Reply reply) {
    // kind and buttons travel as plain text, so a misspelt value is not caught at compile time.
    host.invoke(command::kDialogMessage,
                Json{{"title", title}, {"message", message}, {"kind", kind}, {"buttons", buttons}},
                std::move(reply));
}
inline void log(PageHost& host, int level, const std::string& message, const std::string& location,
                Reply reply) {
    // location travels in a field of its own and is not joined to the message.
    host.invoke(command::kLog, Json{{"level", level}, {"message", message}, {"location", location}},
                std::move(reply));
}

inline void autostartIsEnabled(PageHost& host, Reply reply) {
    host.invoke(command::kAutostartIsEnabled, Json::object(), std::move(reply));
}
inline void setAutostart(PageHost& host, bool enabled, Reply reply) {
    // Two commands stand behind the one flag, so the flag itself is not sent.
    host.invoke(enabled ? command::kAutostartEnable : command::kAutostartDisable, Json::object(),
                std::move(reply));
}

// In this group label names the window to act on, which need not be the one the page is drawn in:
// the pet's menu uses it to reach "setting".
inline void windowExists(PageHost& host, const std::string& label, Reply reply) {
    host.invoke(command::kWindowExists, Json{{"label", label}}, std::move(reply));
}
inline void windowIsVisible(PageHost& host, const std::string& label, Reply reply) {
    host.invoke(command::kWindowIsVisible, Json{{"label", label}}, std::move(reply));
}
inline void windowShow(PageHost& host, const std::string& label, Reply reply) {
    host.invoke(command::kWindowShow, Json{{"label", label}}, std::move(reply));
}
inline void windowFocus(PageHost& host, const std::string& label, Reply reply) {
    host.invoke(command::kWindowFocus, Json{{"label", label}}, std::move(reply));
}
inline void windowSetClickThrough(PageHost& host, const std::string& label, bool on, Reply reply) {
    // Reaches a window by its label and answers through the reply, whereas
    // PageHost::setClickThrough acts on the page's own window directly in the call.
    host.invoke(command::kWindowSetClickThrough, Json{{"label", label}, {"on", on}},
                std::move(reply));
}

// value is taken by value and moved into the arguments, so a caller that moves a large value in
// avoids copying it.
inline void storeSet(PageHost& host, const std::string& path, const std::string& key, Json value,
                     Reply reply) {
    host.invoke(command::kStoreSet, Json{{"path", path}, {"key", key}, {"value", std::move(value)}},
                std::move(reply));
}
// A command apart from storeSet: neither wrapper issues the other, so a caller that wants both
// must call both.
inline void storeSave(PageHost& host, const std::string& path, Reply reply) {
    host.invoke(command::kStoreSave, Json{{"path", path}}, std::move(reply));
}

}  // namespace pomi::engine::commands
