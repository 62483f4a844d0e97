#pragma once

#include <filesystem>

#include "petimport/ImportLimits.h"
#include "petimport/PackFiles.h"
#include "result/Result.h"

namespace pomi::petimport {

// Reads the pictures and XML files of a pack, which is a folder, an archive (zip, 7z, rar:
// whatever libarchive opens) or a single eSheep XML file. Nothing is written anywhere. A
// pack with a link, a name that leaves it, or more than the limits allow is refused as a
// whole, with a message that says which entry.
Result<PackFiles> readPack(const std::filesystem::path& pack, const ImportLimits& limits);

Result<PackFiles> readArchive(const std::filesystem::path& archive, const ImportLimits& limits);
Result<PackFiles> readFolder(const std::filesystem::path& folder, const ImportLimits& limits);

// Whether a file of the pack is one an import reads: a picture or an XML file.
bool isKeptFile(std::string_view path);

}  // namespace pomi::petimport
