/*
 * Keeps string items in one JSON object file without holding them in memory: a lookup parses the
 * whole file, and a write parses it, sets one key and saves it whole. Between calls only the last
 * read problem is remembered, under a mutex, to avoid repeating a complaint.
 */
#include "settings/state/FileLocalStorage.h"

#include <cstdlib>
#include <system_error>

#include <nlohmann/json.hpp>

#include "files/ReadWholeFile.h"
#include "files/SafeSave.h"
#include "files/SizeLimits.h"
#include "json/JsonNesting.h"

namespace pomi::settings {

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kFolderName = "com.Pomi.app";
constexpr const char* kFileName = "local-storage.json";

std::optional<std::filesystem::path> fromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to an empty string counts as unset, so the caller's fallback applies.
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    return std::filesystem::path(value);
}

Json parseObject(const std::string& text) {
    if (json::textNestedTooDeep(text)) {
        return Json::object();
    }
    // With exceptions turned off, a syntax error gives a discarded value, which is not an object
    // and so becomes an empty one.
    Json parsed = Json::parse(text, nullptr, false);
    return parsed.is_object() ? parsed : Json::object();
}

}  // namespace

FileLocalStorage::FileLocalStorage(std::filesystem::path file, Complain complain)
    : m_file(std::move(file)), m_complain(std::move(complain)) {}

Json FileLocalStorage::readItems() const {
    std::error_code error;
    // symlink_status does not follow links, so a link to a missing target is not taken for a
    // missing file and goes on to the read below.
    if (std::filesystem::symlink_status(m_file, error).type() ==
        std::filesystem::file_type::not_found) {
        return Json::object();
    }
    const Result<std::string> text = files::readWholeFile(m_file, files::kJsonFileLimit);
    if (!text) {
        const std::lock_guard lock(m_mutex);
        if (m_complain && text.error() != m_lastProblem) {
            // Runs with the mutex held, so the callback must not read this storage itself: another
            // failed read would lock the same mutex again.
            m_complain(text.error());
        }
        m_lastProblem = text.error();
        return Json::object();
    }
    return parseObject(text.value());
}

std::filesystem::path FileLocalStorage::defaultFile() {
#ifdef _WIN32
    const std::filesystem::path base = fromEnvironment("LOCALAPPDATA").value_or(".");
#else
    std::filesystem::path base;
    // A relative value is passed over, as it would make the location depend on the working
    // directory.
    if (const auto dataHome = fromEnvironment("XDG_DATA_HOME");
        dataHome && dataHome->is_absolute()) {
        base = *dataHome;
    } else {
        base = fromEnvironment("HOME").value_or(".") / ".local" / "share";
    }
#endif
    return base / kFolderName / kFileName;
}

std::optional<std::string> FileLocalStorage::item(const std::string& key) const {
    const Json items = readItems();
    const auto found = items.find(key);
    // A key whose value is not a string is treated as absent.
    if (found == items.end() || !found->is_string()) {
        return std::nullopt;
    }
    return found->get<std::string>();
}

bool FileLocalStorage::setItem(const std::string& key, const std::string& value,
                               std::string& error) {
    Json items = readItems();
    items[key] = value;
    // Bytes that are not valid UTF-8 are written as replacement characters; with the default
    // handler dump would throw on them.
    const Status saved =
        files::saveFileSafely(m_file, items.dump(-1, ' ', false, Json::error_handler_t::replace));
    if (!saved) {
        error = saved.error();
        return false;
    }
    return true;
}

}  // namespace pomi::settings
