#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "settings/state/LocalStorage.h"

namespace pomi::settings {

// Local storage in a small JSON object file, read anew on every call so both windows see
// each other's items. A missing or damaged file has no items.
class FileLocalStorage final : public LocalStorage {
public:
    explicit FileLocalStorage(std::filesystem::path file);

    // "local-storage.json" in $XDG_DATA_HOME/com.Pomi.app (else ~/.local/share/com.Pomi.app);
    // on Windows in %LOCALAPPDATA%\com.Pomi.app.
    static std::filesystem::path defaultFile();

    std::optional<std::string> item(const std::string& key) const override;
    // Writes the whole file anew (temporary file, then rename). A damaged file is
    // replaced: it holds nothing but these two items.
    bool setItem(const std::string& key, const std::string& value, std::string& error) override;

private:
    std::filesystem::path m_file;
};

}  // namespace pomi::settings
