#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/Desktop.h"
#include "result/Result.h"

namespace pomi::app::conf {

// The folder "Pomi" in the user's roaming application-data folder, which holds the
// settings file, the pet list and the log.
class ConfigFolder {
public:
    static constexpr std::string_view kFolderName = "Pomi";

    // Fails when the roaming folder cannot be determined or is not valid text.
    static Result<ConfigFolder> locate(platform::Desktop& desktop);

    // A configuration folder at a path given as UTF-8 text.
    explicit ConfigFolder(std::string folderText);

    const std::string& text() const { return m_text; }
    std::filesystem::path path() const;

    // Full path of a file in the folder, as text and as a path.
    std::string fileText(std::string_view fileName) const;
    std::filesystem::path filePath(std::string_view fileName) const;

private:
    std::string m_text;
};

}  // namespace pomi::app::conf
