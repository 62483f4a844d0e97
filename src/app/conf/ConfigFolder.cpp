/*
 * Finds the configuration folder and builds the paths of files in it. The folder is held as text,
 * joins are done on that text, and a filesystem path is made from it on request, so the text and
 * path forms of a name agree.
 */
#include "app/conf/ConfigFolder.h"

#include <utility>

#include "app/conf/PathJoin.h"
#include "files/PathText.h"

namespace pomi::app::conf {

Result<ConfigFolder> ConfigFolder::locate(platform::Desktop& desktop) {
    const Result<std::filesystem::path> roaming = desktop.roamingAppDataFolder();
    if (!roaming) {
        return Result<ConfigFolder>::failure("cannot determine the configuration folder: " +
                                             roaming.error());
    }
    // A path that has no text form is refused here, since the class keeps nothing but text.
    Result<std::string> roamingText = files::pathToText(roaming.value());
    if (!roamingText) {
        return Result<ConfigFolder>::failure("cannot determine the configuration folder: " +
                                             roamingText.error());
    }
    return ConfigFolder(joinPath(roamingText.value(), kFolderName));
}

ConfigFolder::ConfigFolder(std::string folderText) : m_text(std::move(folderText)) {}

std::filesystem::path ConfigFolder::path() const {
    return files::pathFromText(m_text);
}

std::string ConfigFolder::fileText(std::string_view fileName) const {
    return joinPath(m_text, fileName);
}

std::filesystem::path ConfigFolder::filePath(std::string_view fileName) const {
    return files::pathFromText(fileText(fileName));
}

}  // namespace pomi::app::conf
