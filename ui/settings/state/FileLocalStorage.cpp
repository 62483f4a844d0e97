/*
 * Keeps string items as one JSON object in a file. A lookup reads and parses the whole file; a
 * write does the same, sets one key and replaces the file by renaming a temporary one over it. No
 * items are held in memory between calls, only the last read problem, which is guarded by a mutex.
 */
#include "settings/state/FileLocalStorage.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "files/ReadWholeFile.h"
#include "files/SizeLimits.h"
#include "json/JsonNesting.h"

namespace pomi::settings {

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kFolderName = "com.Pomi.app";
constexpr const char* kFileName = "local-storage.json";

// A variable that is set but empty counts as unset.
std::optional<std::filesystem::path> fromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    return std::filesystem::path(value);
}

Json parseObject(const std::string& text) {
    // Checked on the raw text, before the parser builds a tree of that depth.
    if (json::textNestedTooDeep(text)) {
        return Json::object();
    }
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so becomes an empty one.
    Json parsed = Json::parse(text, nullptr, false);
    return parsed.is_object() ? parsed : Json::object();
}

}  // namespace

FileLocalStorage::FileLocalStorage(std::filesystem::path file, Complain complain)
    : m_file(std::move(file)), m_complain(std::move(complain)) {}

Json FileLocalStorage::readItems() const {
    std::error_code error;
    // A missing file is read as empty without a complaint. symlink_status does not follow links,
    // so a dangling link counts as present and goes on to the read below.
    if (std::filesystem::symlink_status(m_file, error).type() ==
        std::filesystem::file_type::not_found) {
        return Json::object();
    }
    const Result<std::string> text = files::readWholeFile(m_file, files::kJsonFileLimit);
    if (!text) {
        const std::lock_guard lock(m_mutex);
        // The same problem is not reported twice in a row, even with good reads in between: A, A,
        // B, A is passed on as A, B, A.
        if (m_complain && text.error() != m_lastProblem) {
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
    // A relative XDG_DATA_HOME is ignored, as the XDG base directory rules ask, and the folder
    // under HOME is used.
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
    // A value of another type, such as a number, is treated like a missing key.
    if (found == items.end() || !found->is_string()) {
        return std::nullopt;
    }
    return found->get<std::string>();
}

bool FileLocalStorage::setItem(const std::string& key, const std::string& value,
                               std::string& error) {
    Json items = readItems();
    items[key] = value;
    std::error_code code;
    std::filesystem::create_directories(m_file.parent_path(), code);
    if (code) {
        error = "cannot create " + m_file.parent_path().string() + ": " + code.message();
        return false;
    }
    // The temporary file lies in the same folder as the target, so the rename does not have to
    // cross file systems.
    std::filesystem::path temporary = m_file;
    temporary += ".tmp";
    // Whatever sits at the temporary name (a FIFO would block the write) goes first.
    std::filesystem::remove(temporary, code);
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        // Invalid UTF-8 is written as the replacement character; the default handler would throw
        // instead.
        out << items.dump(-1, ' ', false, Json::error_handler_t::replace);
        // Buffered text may reach the file only at the flush, so a full disk can first show up
        // here.
        if (!out.flush()) {
            error = "cannot write " + temporary.string();
            return false;
        }
    }
    // The block above has closed the stream by now, which matters on Windows, where renaming an
    // open file can fail.
    std::filesystem::rename(temporary, m_file, code);
    if (code) {
        // The message is built before the clean-up below, which overwrites the error code.
        error = "cannot replace " + m_file.string() + ": " + code.message();
        std::filesystem::remove(temporary, code);
        return false;
    }
    return true;
}

}  // namespace pomi::settings
