#include "settings/state/SettingsWriter.h"

#include "engine/host/HostCommands.h"
#include "settings/state/ReadSettingsRecord.h"

namespace pomi::settings {

namespace {

std::string keyList(const Json& changes) {
    std::string list;
    for (const auto& [key, value] : changes.items()) {
        // Gives "theme, language" for changes to those two keys; the values are left out of the
        // console line.
        list += (list.empty() ? "" : ", ") + key;
    }
    return list;
}

}  // namespace

SettingsWriter::SettingsWriter(engine::PageHost& host, std::string configName, std::string key)
    : m_host(host), m_configName(std::move(configName)), m_key(std::move(key)) {}

void SettingsWriter::writeSetting(const std::string& setKey, Json newValue) {
    // A second change to a waiting key overwrites the first, so only the last value is sent.
    m_pending[setKey] = std::move(newValue);
    if (!m_writing) {
        startRound();
    }
}

void SettingsWriter::startRound() {
    m_writing = true;
    Json changes = std::exchange(m_retry, Json::object());
    for (auto& [key, value] : m_pending.items()) {
        changes[key] = std::move(value);
    }
    m_pending = Json::object();
    readSettingsRecord(
        m_host, m_configName, m_key, m_lifetime.bind([this, changes](const RecordRead& read) {
            const std::string what = "settings not saved (" + keyList(changes) + "): ";
            if (read.outcome == RecordRead::Outcome::FileMissing) {
                m_host.console().error(what + m_configName + " is missing");
            } else if (read.outcome == RecordRead::Outcome::Unreadable) {
                m_host.console().error(what + read.error);
            } else if (!read.record || !read.record->is_object()) {
                m_host.console().error(what + m_configName + " has no \"" + m_key + "\" object");
            } else {
                save(*read.record, changes);
                return;
            }
            endRound();
        }));
}

void SettingsWriter::save(Json record, const Json& changes) {
    for (const auto& [key, value] : changes.items()) {
        record[key] = value;
    }
    const auto fail = [this, changes](const std::string& step, const std::string& error) {
        m_host.console().error("settings not saved (" + keyList(changes) + "): " + step + ": " +
                               error);
        endRound();
    };
    engine::commands::combineConfigPath(
        m_host, m_configName,
        m_lifetime.bind(
            [this, record = std::move(record), fail, changes](const engine::CommandReply& path) {
                if (!path.ok() || !path.value().is_string()) {
                    fail("combine_config_path", path.ok() ? path.value().dump() : path.error());
                    return;
                }
                const std::string file = path.value().get<std::string>();
                engine::commands::storeSet(
                    m_host, file, m_key, record,
                    m_lifetime.bind([this, file, fail, changes](const engine::CommandReply& set) {
                        if (!set.ok()) {
                            fail("store set", set.error());
                            return;
                        }
                        engine::commands::storeSave(
                            m_host, file,
                            m_lifetime.bind([this, changes](const engine::CommandReply& saved) {
                                if (!saved.ok()) {
                                    saveFailed(changes, saved.error());
                                    return;
                                }
                                m_lastSaveError.clear();
                                endRound();
                            }));
                    }));
            }));
}

void SettingsWriter::saveFailed(const Json& changes, const std::string& error) {
    // The file still holds what it held; these changes wait for the next change and are
    // saved with it. A full disk fails every save the same way: one line until it works.
    if (error != m_lastSaveError) {
        m_host.hostLog().error("settings not saved (" + keyList(changes) + "): " + error);
        m_lastSaveError = error;
    }
    for (const auto& [key, value] : changes.items()) {
        if (!m_pending.contains(key)) {
            m_retry[key] = value;
        }
    }
    endRound();
}

void SettingsWriter::endRound() {
    // Cleared before the check, so that the writer counts as idle when nothing waits; startRound
    // sets it again otherwise.
    m_writing = false;
    if (!m_pending.empty()) {
        startRound();
    }
}

}  // namespace pomi::settings
