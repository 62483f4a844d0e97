#include "settings/state/FileLocalStorage.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

#include <nlohmann/json.hpp>

#include "json/JsonNesting.h"

namespace pomi::settings {

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kFolderName = "com.Pomi.app";
constexpr const char* kFileName = "local-storage.json";

std::optional<std::filesystem::path> fromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    return std::filesystem::path(value);
}

Json readObject(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return Json::object();
    }
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    if (json::textNestedTooDeep(text)) {
        return Json::object();
    }
    Json parsed = Json::parse(text, nullptr, false);
    return parsed.is_object() ? parsed : Json::object();
}

}  // namespace

FileLocalStorage::FileLocalStorage(std::filesystem::path file) : m_file(std::move(file)) {}

std::filesystem::path FileLocalStorage::defaultFile() {
#ifdef _WIN32
    const std::filesystem::path base = fromEnvironment("LOCALAPPDATA").value_or(".");
#else
    std::filesystem::path base;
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
    const Json items = readObject(m_file);
    const auto found = items.find(key);
    if (found == items.end() || !found->is_string()) {
        return std::nullopt;
    }
    return found->get<std::string>();
}

bool FileLocalStorage::setItem(const std::string& key, const std::string& value,
                               std::string& error) {
    Json items = readObject(m_file);
    items[key] = value;
    std::error_code code;
    std::filesystem::create_directories(m_file.parent_path(), code);
    if (code) {
        error = "cannot create " + m_file.parent_path().string() + ": " + code.message();
        return false;
    }
    std::filesystem::path temporary = m_file;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << items.dump();
        if (!out.flush()) {
            error = "cannot write " + temporary.string();
            return false;
        }
    }
    std::filesystem::rename(temporary, m_file, code);
    if (code) {
        error = "cannot replace " + m_file.string() + ": " + code.message();
        std::filesystem::remove(temporary, code);
        return false;
    }
    return true;
}

}  // namespace pomi::settings
