#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "settings/state/LocalStorage.h"

namespace pomi::settings {

// Local storage in a small JSON object file, read anew on every call so both windows see
// each other's items. A missing or damaged file has no items; so has anything that is not
// a regular file (a folder, a FIFO, a device) or is larger than a JSON file of ours can be,
// and reading it never blocks or throws.
class FileLocalStorage final : public LocalStorage {
public:
    using Complain = std::function<void(const std::string& problem)>;

    // `complain` hears why a file that exists cannot be read, once until the reason changes.
    explicit FileLocalStorage(std::filesystem::path file, Complain complain = {});

    // "local-storage.json" in $XDG_DATA_HOME/com.Pomi.app (else ~/.local/share/com.Pomi.app);
    // on Windows in %LOCALAPPDATA%\com.Pomi.app.
    static std::filesystem::path defaultFile();

    std::optional<std::string> item(const std::string& key) const override;
    // Writes the whole file anew, safely: a failed write leaves the old file. A damaged
    // file is replaced: it holds nothing but these two items.
    bool setItem(const std::string& key, const std::string& value, std::string& error) override;

private:
    nlohmann::ordered_json readItems() const;

    std::filesystem::path m_file;
    Complain m_complain;
    mutable std::mutex m_mutex;
    mutable std::string m_lastProblem;
};

}  // namespace pomi::settings
