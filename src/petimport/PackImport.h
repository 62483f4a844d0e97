#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "petimport/ImportLimits.h"
#include "result/Result.h"

namespace pomi::petimport {

struct ImportRequest {
    std::filesystem::path pack;           // a folder, an archive or an eSheep XML file
    std::filesystem::path configFolder;   // holds "pets.json"; pictures go to "pets/<name>/"
    std::vector<std::string> takenNames;  // pets the user has already (built-in ones too)
    ImportLimits limits;
};

// A pack, or a character of it, that was not imported, and why.
struct ImportProblem {
    std::string name;
    std::string reason;
};

struct ImportOutcome {
    std::vector<std::string> imported;  // names of the new pets, in the pack's order
    std::vector<ImportProblem> refused;
};

// Writes one file whole and safely (a full disk never leaves a part of it), making its
// folder first.
using FileWriter = std::function<Status(const std::filesystem::path&, std::string_view)>;

// Makes a pet of each character of the pack (or of its eSheep file): its frames written to
// its own new folder, its record appended to "pets.json". A name already taken gets a
// number. Existing pets and their files are never changed: the list is only appended to,
// and when it cannot be, the new folders are taken away again. Imports from several
// threads run one after the other.
ImportOutcome importPack(const ImportRequest& request, const FileWriter& write);

}  // namespace pomi::petimport
