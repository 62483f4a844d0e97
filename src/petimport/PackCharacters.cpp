/*
 * Finds the characters in a pack from its stored paths alone, without opening a file.
 * findCharacters first looks for picture sets under an "img" folder and falls back to folders
 * holding "shime1.png" only when there are none. The folder it records is later the base from
 * which picturePath resolves the image names of an actions file.
 */
#include "petimport/PackCharacters.h"

#include <set>

namespace pomi::petimport {

namespace {

// In order of preference within one folder.
constexpr const char* kActionsNames[] = {"actions.xml", "動作.xml", "one.xml", "1.xml",
                                         "action.xml"};

std::vector<std::string> partsOf(const std::string& path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t cut = path.find('/', start);
        if (cut == std::string::npos)
            cut = path.size();
        parts.push_back(path.substr(start, cut - start));
        start = cut + 1;
    }
    return parts;
}

// An empty folder stands for the pack's top and must not produce a leading '/', which stored paths
// never have.
std::string joined(const std::string& folder, std::string_view name) {
    return folder.empty() ? std::string(name) : folder + "/" + std::string(name);
}

bool isPicture(std::string_view path) {
    return lowerAscii(path).ends_with(".png");
}

// The order of folders outranks the order of names: any known name in the first folder wins over
// "actions.xml" in the second.
std::string findActions(const PackFiles& files, const std::vector<std::string>& folders) {
    for (const std::string& folder : folders) {
        for (const char* name : kActionsNames) {
            const std::string found = files.find(joined(folder, name));
            if (!found.empty())
                return found;
        }
    }
    return {};
}

}  // namespace

std::vector<PackCharacter> findCharacters(const PackFiles& files, const std::string& packName) {
    std::vector<PackCharacter> characters;
    std::set<std::string> seen;  // lowered folders
    for (const std::string& path : files.paths()) {
        if (!isPicture(path))
            continue;
        const std::vector<std::string> parts = partsOf(path);
        // img/<Set>/<picture>: the picture lies directly in the set's folder.
        if (parts.size() < 3 || lowerAscii(parts[parts.size() - 3]) != "img")
            continue;
        const std::string& set = parts[parts.size() - 2];
        if (lowerAscii(set) == "unused" || set.starts_with('.'))
            continue;
        std::string root;
        // Everything before the "img" part. For "Pack/img/Mia/shime1.png" the root is "Pack" and
        // the folder "Pack/img/Mia"; actions are sought in "Pack/img/Mia/conf", "Pack/conf/Mia"
        // and "Pack/conf".
        for (std::size_t i = 0; i + 3 < parts.size(); ++i)
            root = joined(root, parts[i]);
        const std::string folder = joined(joined(root, parts[parts.size() - 3]), set);
        // Each picture of a set leads here, but only the first adds the character. Lowering makes
        // spellings that differ in case one folder.
        if (!seen.insert(lowerAscii(folder)).second)
            continue;
        characters.push_back(
            {set, folder,
             findActions(files, {joined(folder, "conf"), joined(joined(root, "conf"), set),
                                 joined(root, "conf")})});
    }
    if (!characters.empty())
        return characters;
    for (const std::string& path : files.paths()) {
        if (lowerAscii(baseName(path)) != "shime1.png")
            continue;
        const std::string folder(parentOf(path));
        if (!seen.insert(lowerAscii(folder)).second)
            continue;
        // A picture at the top has no folder to give a name, so the pack's name is used.
        const std::string name = folder.empty() ? packName : std::string(baseName(folder));
        characters.push_back({name, folder, findActions(files, {joined(folder, "conf"), folder})});
    }
    return characters;
}

std::string picturePath(const PackFiles& files, const PackCharacter& character,
                        const std::string& image) {
    std::string_view relative = image;
    // Actions files write names with a leading slash, while the folder is joined in front, so it
    // has to go.
    while (relative.starts_with('/') || relative.starts_with('\\'))
        relative.remove_prefix(1);
    std::string cleaned(relative);
    for (char& c : cleaned) {
        if (c == '\\')
            c = '/';
    }
    // Refuses ".." anywhere in the name, even within a longer part such as "a..b.png".
    if (cleaned.empty() || cleaned.find("..") != std::string::npos)
        return {};
    return files.find(joined(character.folder, cleaned));
}

}  // namespace pomi::petimport
