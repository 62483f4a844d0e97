#pragma once

#include <string>
#include <vector>

#include "petimport/PackFiles.h"

namespace pomi::petimport {

// A character of a pack: the folder with its pictures, and the actions file it is played
// with (empty when the pack has none for it, so the standard numbering applies).
struct PackCharacter {
    std::string name;
    std::string folder;       // stored path of the pictures' folder ("" for the pack's top)
    std::string actionsFile;  // stored path, or empty
};

// The pack's characters: every folder directly inside an "img" folder (any case), except
// "unused" and folders whose names start with '.', that holds a picture. A pack without
// such folders, whose pictures lie in one folder with "shime1.png", is one character named
// after that folder, or `packName` when they lie at the top. Actions are looked for in the
// character's "conf" folder, then in "conf/<name>" beside "img", then in "conf", under the
// names Shimeji packs use.
std::vector<PackCharacter> findCharacters(const PackFiles& files, const std::string& packName);

// The stored path of a picture an actions file names ("/shime1.png") for the character,
// found without regard to case; empty when the pack lacks it.
std::string picturePath(const PackFiles& files, const PackCharacter& character,
                        const std::string& image);

}  // namespace pomi::petimport
