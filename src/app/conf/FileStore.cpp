/*
 * Keeps one file's JSON object in memory behind a mutex and moves it to and from disk. Public
 * methods take the lock, then most make sure the content is loaded before they touch it; the
 * methods ending in Locked expect the lock to be held already. `m_contents` carries the load
 * state: while it is empty, the next call that needs content tries the file again. Clear and reset
 * fill it without reading, and save serialises it and hands the bytes to the safe-save routine.
 */
#include "app/conf/FileStore.h"

#include <system_error>

#include "app/conf/TextFile.h"
#include "files/PathText.h"
#include "json/JsonNesting.h"

namespace pomi::app::conf {

FileStore::FileStore(std::filesystem::path path, Json defaults, SaveStepsFactory saveSteps)
    : m_path(std::move(path)), m_defaults(std::move(defaults)), m_saveSteps(std::move(saveSteps)) {}

// Needs `m_mutex` held. `m_contents` is assigned only on the two successful ways out, so a failure
// leaves it as it was.
Status FileStore::loadLocked() {
    // With an error code the status query doesn't throw. If it fails for another reason than
    // absence, the type is not `not_found` and the read below reports the trouble.
    std::error_code error;
    // Only nothing at all is a missing file: a dangling link is kept, not replaced by a save.
    const std::filesystem::file_status status = std::filesystem::symlink_status(m_path, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        m_contents = Json::object();
        return Status::success();
    }
    Result<std::string> text = readTextFile(m_path);
    if (!text) {
        return Status::failure(text.error());
    }
    // Checked on the raw text, so a document nested too deep is turned away before any value is
    // built from it.
    if (json::textNestedTooDeep(text.value())) {
        return Status::failure("cannot parse " + files::pathForMessage(m_path) + ": " +
                               json::nestingError());
    }
    Json parsed;
    try {
        parsed = Json::parse(text.value());
    } catch (const Json::exception& parseError) {
        // Not only syntax: a number too large for a double is an out-of-range error.
        return Status::failure("cannot parse " + files::pathForMessage(m_path) + ": " +
                               parseError.what());
    }
    // Valid JSON such as [1] or "x" is refused too, because the other methods use the content by
    // key.
    if (!parsed.is_object()) {
        return Status::failure("cannot load " + files::pathForMessage(m_path) +
                               ": the file does not hold a JSON object");
    }
    m_contents = std::move(parsed);
    return Status::success();
}

Status FileStore::ensureLoadedLocked() {
    // Once loaded, the file is not read again, so changes made to it by others stay unseen until
    // load is called. A failed load isn't remembered and is retried on the next call.
    return m_contents ? Status::success() : loadLocked();
}

// Runs `read` on the loaded content under the lock. `read` must return copies, as a reference
// would outlive the lock, and must not call a public method of this store, which would lock the
// same non-recursive mutex twice.
template <class T, class Read>
Result<T> FileStore::readLocked(Read read) {
    const std::lock_guard lock(m_mutex);
    if (Status loaded = ensureLoadedLocked(); !loaded) {
        return Result<T>::failure(loaded.error());
    }
    return read(*m_contents);
}

// An existing key keeps its place and a new one goes last: setting "a" to 3 in {"a":1,"b":2} gives
// {"a":3,"b":2}.
Status FileStore::set(const std::string& key, Json value) {
    const std::lock_guard lock(m_mutex);
    if (Status loaded = ensureLoadedLocked(); !loaded) {
        return loaded;
    }
    (*m_contents)[key] = std::move(value);
    return Status::success();
}

Result<std::optional<FileStore::Json>> FileStore::get(const std::string& key) {
    return readLocked<std::optional<Json>>([&](const Json& contents) -> std::optional<Json> {
        const auto found = contents.find(key);
        if (found == contents.end()) {
            return std::nullopt;
        }
        return *found;
    });
}

Result<bool> FileStore::has(const std::string& key) {
    return readLocked<bool>([&](const Json& contents) { return contents.contains(key); });
}

Result<bool> FileStore::remove(const std::string& key) {
    const std::lock_guard lock(m_mutex);
    if (Status loaded = ensureLoadedLocked(); !loaded) {
        return Result<bool>::failure(loaded.error());
    }
    // Erasing by key returns the number of members removed, 0 or 1, so an absent key gives false
    // and is not an error.
    return m_contents->erase(key) > 0;
}

Status FileStore::clear() {
    const std::lock_guard lock(m_mutex);
    // No load comes first, which is what lets this work when the file is damaged. The content now
    // counts as loaded, so a later save will replace the file.
    m_contents = Json::object();
    return Status::success();
}

Status FileStore::reset() {
    const std::lock_guard lock(m_mutex);
    m_contents = m_defaults;
    return Status::success();
}

Result<std::vector<std::string>> FileStore::keys() {
    return readLocked<std::vector<std::string>>([](const Json& contents) {
        std::vector<std::string> keys;
        keys.reserve(contents.size());
        for (const auto& item : contents.items()) {
            keys.push_back(item.key());
        }
        return keys;
    });
}

Result<std::vector<FileStore::Json>> FileStore::values() {
    return readLocked<std::vector<Json>>(
        [](const Json& contents) { return std::vector<Json>(contents.begin(), contents.end()); });
}

Result<std::vector<FileStore::Entry>> FileStore::entries() {
    return readLocked<std::vector<Entry>>([](const Json& contents) {
        std::vector<Entry> entries;
        entries.reserve(contents.size());
        for (const auto& item : contents.items()) {
            entries.emplace_back(item.key(), item.value());
        }
        return entries;
    });
}

Result<std::size_t> FileStore::length() {
    return readLocked<std::size_t>([](const Json& contents) { return contents.size(); });
}

Status FileStore::load() {
    const std::lock_guard lock(m_mutex);
    // A failed load leaves no stale copy behind that a later save could write.
    m_contents.reset();
    return loadLocked();
}

Status FileStore::save() {
    const std::lock_guard lock(m_mutex);
    // A save with nothing loaded yet reads the file first. If that fails there is no content to
    // write, and going on would lose what the file holds.
    if (Status loaded = ensureLoadedLocked(); !loaded) {
        return Status::failure("refusing to overwrite " + files::pathForMessage(m_path) +
                               ", which could not be loaded: " + loaded.error());
    }
    std::string bytes;
    try {
        // The dump throws when a string isn't valid UTF-8, which set doesn't check. It runs before
        // the file is touched, so such a failure leaves the file alone.
        bytes = m_contents->dump();
    } catch (const Json::type_error& dumpError) {
        return Status::failure("cannot write " + files::pathForMessage(m_path) + ": " +
                               dumpError.what());
    }
    // Written under the lock, so saves land in the order they were asked for and the
    // file ends with the latest content.
    const std::unique_ptr<files::SaveSteps> steps = m_saveSteps();
    return files::saveFileSafely(m_path, bytes, *steps);
}

}  // namespace pomi::app::conf
