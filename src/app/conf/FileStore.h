#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "files/SafeSave.h"
#include "result/Result.h"

namespace pomi::app::conf {

// A JSON object kept in memory for one file. The file is read on first use (a missing
// file is an empty object); only save writes it, compactly and safely: a save that fails
// leaves the file as it was and keeps the changes, so the next save writes them. Every
// call is safe from any thread.
//
// A file that exists but cannot be read or parsed is never replaced behind the user's
// back: until it loads, reads, set and save fail with the reason. clear and reset discard
// the file's content on purpose and so work on it too.
class FileStore {
public:
    using Json = nlohmann::ordered_json;
    using Entry = std::pair<std::string, Json>;

    using SaveStepsFactory = std::function<std::unique_ptr<files::SaveSteps>()>;

    // `defaults` is what reset restores (and must be an object).
    explicit FileStore(std::filesystem::path path, Json defaults = Json::object(),
                       SaveStepsFactory saveSteps = files::systemSaveSteps);

    const std::filesystem::path& path() const { return m_path; }

    Status set(const std::string& key, Json value);
    // The value under `key`, or nullopt when there is none.
    Result<std::optional<Json>> get(const std::string& key);
    Result<bool> has(const std::string& key);
    // Removes `key`; true when it was there.
    Result<bool> remove(const std::string& key);
    // Empties the store.
    Status clear();
    // Replaces the content with the defaults.
    Status reset();

    // In insertion order.
    Result<std::vector<std::string>> keys();
    Result<std::vector<Json>> values();
    Result<std::vector<Entry>> entries();
    Result<std::size_t> length();

    // Reads the file again, dropping unsaved changes.
    Status load();
    // Writes the whole object to the file.
    Status save();

private:
    Status ensureLoadedLocked();
    Status loadLocked();
    template <class T, class Read>
    Result<T> readLocked(Read read);

    const std::filesystem::path m_path;
    const Json m_defaults;
    const SaveStepsFactory m_saveSteps;
    std::mutex m_mutex;
    std::optional<Json> m_contents;  // nullopt until the file has loaded
};

}  // namespace pomi::app::conf
