#pragma once

#include <string>

#include "engine/host/PageHost.h"
#include "settings/state/Lifetime.h"
#include "settings/state/SettingsRecord.h"

namespace pomi::settings {

// writeSetting for one window. Each change is a read of the file, a change of keys and a
// save of the whole record; one such round runs at a time, and the changes made meanwhile
// wait, merged by key, for the next round. So after any burst the file holds the last value
// of every key. Nothing is written when the file is missing (the message box says so),
// cannot be read or parsed, or has no object under the member: the changes of that round
// are dropped, with a console line. A save that fails (a full disk) leaves the file as it
// was; it is logged once per reason, and its changes are saved with the next change.
class SettingsWriter {
public:
    explicit SettingsWriter(engine::PageHost& host, std::string configName = "settings.json",
                            std::string key = "app");

    // Stores `newValue` under `setKey`; returns at once.
    void writeSetting(const std::string& setKey, Json newValue);
    // No round is running and nothing waits.
    bool idle() const { return !m_writing && m_pending.empty(); }

private:
    void startRound();
    void save(Json record, const Json& changes);
    void saveFailed(const Json& changes, const std::string& error);
    void endRound();

    engine::PageHost& m_host;
    const std::string m_configName;
    const std::string m_key;
    Json m_pending = Json::object();  // setKey -> last value, in first-change order
    Json m_retry = Json::object();    // changes whose save failed, for the next round
    std::string m_lastSaveError;      // logged already; empty after a save that worked
    bool m_writing = false;
    Lifetime m_lifetime;  // last: pending replies stop here first
};

}  // namespace pomi::settings
